#include "tests/support/WinePrefix.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <stdlib.h>

#include "tests/support/ProgramUnderTest.h"

namespace {

std::string WineServer() { return Tool(VEIROSA_WINESERVER, "wine"); }

// Wine or a program that waits for input must not hold the test up for ever: each Wine
// command's limit, as a prefix to it, three minutes (longer on an emulated processor).
std::string TimeLimit() {
  return "timeout -k 10 " + std::to_string(WithPatience(std::chrono::minutes(3)).count() / 1000) + " ";
}

}  // namespace

std::string Wine64() { return Tool(VEIROSA_WINE64, "wine64"); }

std::string WinePrefix::NewFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "veirosa-wine-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create a temporary folder for a Wine prefix");
  return folder;
}

void WinePrefix::LinkFiles(const std::string& booted) {
  // Wine's server writes a registry file with more than one link in place, so those are copied.
  std::string command = "cp -al " + Quoted(booted + "/.") + " " + Quoted(folder_);
  for (const char* registry : {"/system.reg", "/user.reg", "/userdef.reg"})
    command += " && cp --remove-destination " + Quoted(booted + registry) + " " + Quoted(folder_ + registry);
  const CommandResult copy = RunCommand(command + " 2>&1");
  if (copy.status != 0) throw std::runtime_error("cannot copy the booted Wine prefix " + booted + ":\n" + copy.output);
}

WinePrefix::WinePrefix(const std::string& display) : folder_(NewFolder()) {
  // Under emulation wineboot takes minutes: a machine that booted a prefix once names it.
  // Its files are linked, not copied (it is over 600 MB), but for the registry's.
  const char* booted = std::getenv("VEIROSA_WINE_PREFIX_TEMPLATE");
  if (booted && FileExists(std::string(booted) + "/system.reg")) {
    LinkFiles(booted);
    return;
  }
  const CommandResult boot = RunCommand(Environment(display) + TimeLimit() + Quoted(Wine64()) + " wineboot -i 2>&1");
  WaitForServer();
  if (boot.status != 0 || !FileExists(folder_ + "/system.reg"))
    throw std::runtime_error("wineboot could not make a prefix in " + folder_ + ":\n" + boot.output);
}

WinePrefix::WinePrefix(const LinkedFrom& booted) : folder_(NewFolder()) { LinkFiles(booted.folder); }

std::unique_ptr<WinePrefix> WinePrefix::Copy() const {
  return std::unique_ptr<WinePrefix>(new WinePrefix(LinkedFrom{folder_}));
}

void WinePrefix::SetLogPixels(int dpi) const {
  // Written into the user's registry file while no server has it, as `reg add` would leave
  // it: Wine need not start for it (under emulation a start takes minutes), and the server
  // reads the file when the next program starts.
  EndServer();
  const std::string path = folder_ + "/user.reg";
  const std::vector<unsigned char> bytes = ReadFileBytes(path);
  std::string text(bytes.begin(), bytes.end());
  char value[40];
  std::snprintf(value, sizeof value, "\"LogPixels\"=dword:%08x\n", static_cast<unsigned>(dpi));
  const std::string header = "\n[Control Panel\\\\Desktop]";
  size_t section = text.find(header);
  if (section == std::string::npos) {
    text += header.substr(1) + " 0\n" + value;
  } else {
    const size_t end = std::min(text.find("\n[", section + 1), text.size());
    size_t line = text.find('\n', section + 1) + 1;  // the first line after the key's name
    if (text.compare(line, 6, "#time=") == 0) line = text.find('\n', line) + 1;
    const size_t old = text.find("\n\"LogPixels\"=", section);
    if (old != std::string::npos && old < end)
      text.replace(old + 1, text.find('\n', old + 1) - old, value);
    else
      text.insert(line, value);
  }
  // A new file in place of the old one: the prefix's files may be linked to another's.
  const std::string written = path + ".new";
  std::ofstream out(written, std::ios::binary);
  out << text;
  out.close();
  if (!out || std::rename(written.c_str(), path.c_str()) != 0)
    throw std::runtime_error("cannot write LogPixels into " + path);
}

WinePrefix::~WinePrefix() {
  EndServer();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> WinePrefix::Variables() const {
  // No offer to install .NET or a browser engine. Wine would copy Start-menu shortcuts into
  // the Linux desktop's menus in the user's home: that is switched off, and the desktop
  // folders point into the prefix's folder anyway. Programs that start others (installers,
  // uninstallers) start them with the same loader.
  return {"WINEPREFIX=" + folder_,
          "WINELOADER=" + Wine64(),
          "XDG_DATA_HOME=" + folder_ + "/xdg-data",
          "XDG_CONFIG_HOME=" + folder_ + "/xdg-config",
          "XDG_CACHE_HOME=" + folder_ + "/xdg-cache",
          "WINEARCH=win64",
          "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
}

std::string WinePrefix::Environment(const std::string& display) const {
  // No message from Wine.
  std::string environment = display.empty() ? "env -u DISPLAY" : "env DISPLAY=" + Quoted(display);
  for (const std::string& variable : Variables()) environment += " " + Quoted(variable);
  return environment + " WINEDEBUG=-all ";
}

void WinePrefix::EndServer() const {
  RunCommand(Environment() + Quoted(WineServer()) + " -k 2>/dev/null");
  WaitForServer();
}

void WinePrefix::WaitForServer() const {
  RunCommand(Environment() + TimeLimit() + Quoted(WineServer()) + " -w 2>/dev/null");
}

CommandResult WinePrefix::Run(const std::string& program, const std::string& arguments) const {
  CommandResult result =
      RunCommand(Environment() + TimeLimit() + Quoted(Wine64()) + " " + Quoted(program) + " " + arguments + " 2>&1");
  WaitForServer();
  return result;
}

CommandResult WinePrefix::RunBeside(const std::string& program, const std::string& arguments,
                                    const std::string& display) const {
  return RunCommand(Environment(display) + TimeLimit() + Quoted(Wine64()) + " " + Quoted(program) + " " + arguments +
                    " 2>/dev/null");
}

void WinePrefix::WaitForDesktop(const std::string& display, const std::string& probe,
                                const std::vector<std::string>& variables) const {
  // Wine's first window in a prefix's server starts the desktop process and waits for it 10 s
  // at most, by the clock; a process that waited longer gets no display driver, and every
  // window it asks for is refused. A native machine has the desktop ready in about 0.2 s; an
  // emulated one, on a busy host, can take longer than Wine's 10 s. The probe waits in its
  // stead, as often as it takes, so that the program finds the desktop ready as on a user's
  // machine.
  // Wine's start-up errors, whatever the program traces: the desktop process keeps them.
  std::string environment = Environment(display);
  for (const std::string& variable : variables)
    if (variable.rfind("WINEDEBUG=", 0) != 0) environment += Quoted(variable) + " ";
  environment += "WINEDEBUG=" + kWineStartErrors + ",err+winediag ";
  CommandResult tried;
  const auto deadline = std::chrono::steady_clock::now() + WithPatience(std::chrono::minutes(1));
  do {
    tried = RunCommand(environment + TimeLimit() + Quoted(Wine64()) + " " + Quoted(probe) +
                                           " 2>&1");
    if (tried.status == 0) return;
    // A desktop process that died starting is not waited for: the server then keeps a
    // desktop without it, and no later try can succeed.
    if (tried.output.find("failed to start explorer") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  } while (std::chrono::steady_clock::now() < deadline);
  std::cerr << "Wine's desktop process on " << display << " is not ready for a window; the probe said:\n"
            << tried.output << std::endl;
}

std::string WinePrefix::LinuxPath(const std::string& windowsPath) const {
  std::string path = windowsPath;
  if (path.size() >= 2 && path[1] == ':') path = "drive_c" + path.substr(2);
  std::replace(path.begin(), path.end(), '\\', '/');
  return folder_ + "/" + path;
}

std::string WinePrefix::RegistryText() const {
  std::string text;
  for (const char* file : {"/system.reg", "/user.reg"}) {
    const std::vector<unsigned char> bytes = ReadFileBytes(folder_ + file);
    text.append(bytes.begin(), bytes.end());
  }
  return text;
}

std::vector<std::string> WinePrefix::FilesNamed(const std::string& word) const {
  std::vector<std::string> found;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder_ + "/drive_c", std::filesystem::directory_options::skip_permission_denied, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    if (Lowered(it->path().filename().string()).find(Lowered(word)) != std::string::npos)
      found.push_back(it->path().string());
  }
  return found;
}
