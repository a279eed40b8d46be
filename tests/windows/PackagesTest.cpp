// The Windows packages: the ZIP, and the installer run silently under Wine in a fresh
// prefix, installed over itself and removed again.
#include <filesystem>
#include <map>
#include <sstream>

#include <stdlib.h>

#include "tests/windows/PeHeaders.h"
#include "tests/windows/PeResources.h"
#include "tests/support/WinePrefix.h"
#include "tests/support/WineProgram.h"
#include "tests/windows/WindowsBuildTest.h"

namespace {

constexpr int kHasIconLocation = 0x40;  // LinkFlags of a shortcut's header

// The version resource identifies the program file even when packing has stripped it.
std::vector<unsigned char> VersionResource(const std::string& program) {
  const std::vector<PeResource> versions = ResourcesOfType(ListResources(program), ResourceType::kVersion);
  return versions.empty() ? std::vector<unsigned char>{} : RawResource(program, versions[0]);
}

// "name    REG_SZ    value" lines of `reg query`.
std::map<std::string, std::string> RegistryValues(const std::string& output) {
  std::map<std::string, std::string> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t type = line.find("    REG_");
    if (type == std::string::npos) continue;
    const size_t value = line.find("    ", type + 4);
    values[line.substr(line.find_first_not_of(' '), type - line.find_first_not_of(' '))] =
        value == std::string::npos ? "" : line.substr(value + 4);
  }
  return values;
}

// Lines of the prefix's registry that mention the program.
std::string RegistryLinesNaming(const std::string& registry, const std::string& word) {
  std::string found;
  std::istringstream lines(registry);
  for (std::string line; std::getline(lines, line);) {
    if (Lowered(line).find(word) != std::string::npos) found += line + "\n";
  }
  return found;
}

using WindowsPackages = WindowsBuildTest;

TEST_P(WindowsPackages, ZipHoldsTheProgramAlone) {
  const std::string top = "veirosa-" VEIROSA_VERSION "-" + Build().name;
  const CommandResult listing = RunCommand(Quoted(VEIROSA_CMAKE) + " -E tar tf " + Quoted(Build().Zip()));
  ASSERT_EQ(listing.status, 0) << listing.output;
  std::vector<std::string> files;
  std::istringstream lines(listing.output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.back() != '/') files.push_back(line);
  EXPECT_EQ(files, std::vector<std::string>{top + "/bin/veirosa.exe"});

  std::string folder = (std::filesystem::temp_directory_path() / "veirosa-zip-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const CommandResult unpacked =
      RunCommand("cd " + Quoted(folder) + " && " + Quoted(VEIROSA_CMAKE) + " -E tar xf " + Quoted(Build().Zip()));
  EXPECT_EQ(unpacked.status, 0);
  const std::vector<unsigned char> packed = VersionResource(folder + "/" + top + "/bin/veirosa.exe");
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(packed.empty());
  EXPECT_EQ(packed, VersionResource(Build().Program())) << "the ZIP holds another program than the build's";
}

TEST_P(WindowsPackages, InstallerIsAProgramOfTheSameArchitecture) {
  const CommandResult dump = PrivateHeaders(Build(), Build().Installer());
  ASSERT_EQ(dump.status, 0) << dump.output;
  EXPECT_EQ(HeaderField(dump.output, "Magic"), Build().peMagic)
      << "a 64-bit program needs a 64-bit installer, for Program Files and the registry's 64-bit view";
}

TEST_P(WindowsPackages, InstallsSilentlyForAllUsersAndUninstallsLeavingNothing) {
  if (Build().peMagic == "010b") {
    const std::string cannotRun = Why32BitProgramsCannotRun();
    if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  }
  const WinePrefix prefix;
  const std::string folder = Build().programFiles + "\\Veirosa";
  const std::string program = folder + "\\bin\\veirosa.exe", uninstaller = folder + "\\Uninstall.exe";
  const std::string startMenu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Veirosa";
  const std::string uninstallKey = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veirosa";
  const std::string registryView = Build().name == "win32" ? " /reg:32" : " /reg:64";

  // Installed twice: the second installer removes the first installation before its own.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("installation " + std::to_string(round));
    const CommandResult install = prefix.Run(Build().Installer(), "/S");
    ASSERT_EQ(install.status, 0) << install.output;

    EXPECT_TRUE(FileExists(prefix.LinuxPath(uninstaller)));
    const std::vector<unsigned char> installed = VersionResource(prefix.LinuxPath(program));
    EXPECT_FALSE(installed.empty()) << "no program at " << program;
    EXPECT_EQ(installed, VersionResource(Build().Program())) << program << " is not the build's program";

    // The shortcut starts the program and, naming no icon of its own, shows the program's.
    const std::vector<unsigned char> shortcut = ReadFileBytes(prefix.LinuxPath(startMenu + "\\Veirosa.lnk"));
    ASSERT_GE(shortcut.size(), 76u) << "no shortcut " << startMenu << "\\Veirosa.lnk";
    EXPECT_NE(std::string(shortcut.begin(), shortcut.end()).find(program), std::string::npos)
        << "the Start-menu shortcut does not start " << program;
    EXPECT_EQ(shortcut[20] & kHasIconLocation, 0) << "the shortcut names an icon of its own";

    const CommandResult key = prefix.Run("reg", "query " + Quoted(uninstallKey) + registryView);
    ASSERT_EQ(key.status, 0) << "no entry in the list of installed programs:\n" << key.output;
    const std::map<std::string, std::string> values = RegistryValues(key.output);
    const std::map<std::string, std::string> expected = {
        {"DisplayName", "Veirosa"},
        {"DisplayVersion", VEIROSA_VERSION},
        {"DisplayIcon", program},
        {"UninstallString", "\"" + uninstaller + "\""},
    };
    for (const auto& [name, value] : expected) {
      ASSERT_TRUE(values.count(name)) << name << " missing:\n" << key.output;
      EXPECT_EQ(values.at(name), value) << name;
    }
  }

  const CommandResult uninstall = prefix.Run(uninstaller, "/S");
  ASSERT_EQ(uninstall.status, 0) << uninstall.output;
  EXPECT_FALSE(FileExists(prefix.LinuxPath(folder))) << folder << " is left";
  EXPECT_FALSE(FileExists(prefix.LinuxPath(startMenu))) << startMenu << " is left";
  for (const std::string& path : prefix.FilesNamed("veirosa")) ADD_FAILURE() << path << " is left";
  EXPECT_EQ(RegistryLinesNaming(prefix.RegistryText(), "veirosa"), "") << "left in the registry";
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(WindowsPackages);

}  // namespace
