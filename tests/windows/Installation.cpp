/*
 * Works out where an installer should have put the program in a Wine prefix and reports, as gtest
 * failures, each way the prefix differs from that. InstallationOf turns a build into a display
 * name, a folder and a registry view; the paths, shortcuts and uninstall key are derived from
 * those three. The two checks then compare files by their bytes, shortcuts by their header and
 * contained path, and the registry by the text that `reg query` prints. Both query the two
 * registry views, since an entry in the wrong view is as much a failure as a missing one. The
 * prefix is only read, apart from a batch file that is written, run and removed for each query.
 */
#include "tests/windows/Installation.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/windows/PeResources.h"
#include "tests/windows/VersionBlock.h"

namespace {

const char* const kStartMenu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\";
const char* const kPublicDesktop = "C:\\users\\Public\\Desktop\\";
constexpr int kHasIconLocation = 0x40;  // LinkFlags of a shortcut's header

// One registry value as `reg query` prints it, so a number stays text: a DWORD of 1 is "0x1".
// EXPECT_EQ compares with the equality here and prints both sides with the stream operator below.
struct RegistryValue {
  std::string type;  // REG_SZ, REG_DWORD, ...
  std::string value;
  bool operator==(const RegistryValue& other) const { return type == other.type && value == other.value; }
};
std::ostream& operator<<(std::ostream& out, const RegistryValue& value) {
  return out << value.type << " " << value.value;
}

// The "name    REG_SZ    value" lines of `reg query`.
std::map<std::string, RegistryValue> RegistryValues(const std::string& output) {
  // Keyed by value name; a name that came twice would keep its last line.
  std::map<std::string, RegistryValue> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The four spaces before REG_ mark a value line; the line naming the key and blank lines lack
    // them and are skipped.
    const size_t type = line.find("    REG_");
    if (type == std::string::npos) continue;
    const size_t name = line.find_first_not_of(' ');
    // For "    DisplayName    REG_SZ    Veirosa", name is 4 and type is 15, so the key is the 11
    // characters from 4. The search from 19 finds the next gap at 25, giving "REG_SZ" and, from
    // 29, "Veirosa". Only the first gap after the type separates, so the data may itself hold runs
    // of spaces. Without a second gap the type runs to the end of the line and the value is empty.
    const size_t value = line.find("    ", type + 4);
    values[line.substr(name, type - name)] = {line.substr(type + 4, value - (type + 4)),
                                              value == std::string::npos ? "" : line.substr(value + 4)};
  }
  return values;
}

// `reg query key` in the registry's 64- and 32-bit views, by one batch file so that Wine
// starts once.
struct KeyInViews {
  // A view that could not be read has no entry in either map, so indexing with [] yields an empty
  // text and false.
  std::map<std::string, std::string> output;  // by view: "/reg:64", "/reg:32"
  std::map<std::string, bool> found;
};
KeyInViews QueryBothViews(const WinePrefix& prefix, const std::string& key) {
  const std::string batch = "C:\\query-uninstall-key.bat", marker = "==== reg exit ";
  {
    // Binary mode, because the CRLF line ends are written out by hand. The @ keeps cmd from
    // echoing the command lines; an echoed echo line would put the marker in the output a second
    // time. %errorlevel% on the line right after reg is that query's own exit code.
    std::ofstream file(prefix.LinuxPath(batch), std::ios::binary);
    for (const char* view : {"/reg:64", "/reg:32"})
      file << "@reg query \"" << key << "\" " << view << "\r\n@echo " << marker << "%errorlevel%\r\n";
  }
  const CommandResult run = prefix.Run("cmd", "/c " + Quoted(batch));
  std::filesystem::remove(prefix.LinuxPath(batch));
  KeyInViews views;
  size_t from = 0;
  // The output is cut in the order the batch file ran the views: the text up to a marker belongs
  // to that view, and the character after the marker tells whether reg ended with 0. The next
  // search starts at the line end behind the marker, so one view's text never includes the other's
  // exit code.
  for (const char* view : {"/reg:64", "/reg:32"}) {
    const size_t end = run.output.find(marker, from);
    if (end == std::string::npos) break;
    views.output[view] = run.output.substr(from, end - from);
    views.found[view] = run.output.compare(end + marker.size(), 1, "0") == 0;
    from = run.output.find('\n', end);
    if (from == std::string::npos) break;
  }
  // A key that is not there still prints its marker and counts as answered. Fewer than two answers
  // means the batch file itself did not run through, which must not pass for "no entry".
  if (views.found.size() != 2) ADD_FAILURE() << "reg query in both views failed:\n" << run.output;
  return views;
}

std::string OtherView(const std::string& view) { return view == "/reg:64" ? "/reg:32" : "/reg:64"; }

std::string TextOf(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void ExpectShortcutTo(const WinePrefix& prefix, const std::string& shortcut, const std::string& program) {
  const std::vector<unsigned char> bytes = ReadFileBytes(prefix.LinuxPath(shortcut));
  // 76 bytes is the fixed header of a shell link. The assertion also guards the read of bytes[20]
  // below; it leaves only this function, so the caller's later checks still run.
  ASSERT_GE(bytes.size(), 76u) << "no shortcut " << shortcut;
  EXPECT_NE(TextOf(bytes).find(program), std::string::npos) << shortcut << " does not start " << program;
  // Naming no icon of its own, it shows the program's.
  EXPECT_EQ(bytes[20] & kHasIconLocation, 0) << shortcut << " names an icon of its own";
}

}  // namespace

std::string AsWindowsText(const std::string& text) {
  std::string windows = "\xEF\xBB\xBF";
  // "a\nb" becomes the byte order mark and "a\r\nb". The input must have bare LF line ends: a CR
  // already there is kept and a second one added.
  for (const char c : text) {
    if (c == '\n') windows += '\r';
    windows += c;
  }
  return windows;
}

std::string Installation::Program() const { return folder + "\\veirosa.exe"; }
std::string Installation::Uninstaller() const { return folder + "\\desinstalar.exe"; }
std::string Installation::UninstallKey() const {
  return "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + displayName;
}
std::string Installation::StartMenuShortcut() const { return kStartMenu + displayName + ".lnk"; }
std::string Installation::DesktopShortcut() const { return kPublicDesktop + displayName + ".lnk"; }

Installation InstallationOf(const WindowsBuild& build) {
  // Any name other than "win64" is taken as the 32-bit build. Different display names give the two
  // builds different shortcuts and uninstall keys, so they can be installed side by side.
  if (build.name == "win64") return {"Veirosa", build.programFiles + "\\Veirosa", "/reg:64"};
  return {"Veirosa (32 bits)", build.programFiles + "\\Veirosa", "/reg:32"};
}

std::string ProductVersionOf(const std::string& program) {
  const std::vector<PeResource> versions = ResourcesOfType(ListResources(program), ResourceType::kVersion);
  if (versions.empty()) return "";
  VersionBlock block;
  std::string problem;
  // A version resource that cannot be decoded gives "" like a missing one; the reason in `problem`
  // is dropped, and the caller sees only a version that does not match.
  if (!DecodeVersionBlock(RawResource(program, versions[0]), block, problem)) return "";
  for (const auto& [key, value] : block.strings)
    if (key == "ProductVersion") return value;
  return "";
}

void ExpectWholeInstallation(const WinePrefix& prefix, const WindowsBuild& build, const std::string& version,
                             bool desktopShortcut) {
  const Installation installed = InstallationOf(build);

  const std::string program = prefix.LinuxPath(installed.Program());
  // Stops here when the program is missing, as the byte comparison and the file size below need
  // it.
  ASSERT_TRUE(FileExists(program)) << "no program at " << installed.Program();
  EXPECT_EQ(ReadFileBytes(program), ReadFileBytes(build.Folder() + "/installer/files/veirosa.exe"))
      << installed.Program() << " is not the build's program";
  EXPECT_EQ(TextOf(ReadFileBytes(prefix.LinuxPath(installed.folder + "\\LICENSE.txt"))),
            AsWindowsText(TextOf(ReadFileBytes(VEIROSA_SOURCE_DIR "/LICENSE"))))
      << "LICENSE.txt is not the project's licence";
  const std::string readme = TextOf(ReadFileBytes(prefix.LinuxPath(installed.folder + "\\LEIA-ME.txt")));
  EXPECT_NE(readme.find("Veirosa " VEIROSA_VERSION " para Windows"), std::string::npos) << "LEIA-ME.txt:\n" << readme;
  // The installer writes the uninstaller itself, so there is no build file to compare it with; its
  // version tells whether an upgrade replaced it.
  EXPECT_EQ(ProductVersionOf(prefix.LinuxPath(installed.Uninstaller())), version)
      << installed.Uninstaller() << " is not the uninstaller of version " << version;

  ExpectShortcutTo(prefix, installed.StartMenuShortcut(), installed.Program());
  if (desktopShortcut)
    ExpectShortcutTo(prefix, installed.DesktopShortcut(), installed.Program());
  else
    EXPECT_FALSE(FileExists(prefix.LinuxPath(installed.DesktopShortcut()))) << installed.DesktopShortcut();

  KeyInViews key = QueryBothViews(prefix, installed.UninstallKey());
  // `output` refers into the map; the indexing of the other view further down may insert an entry,
  // which leaves references into a std::map valid.
  const std::string& output = key.output[installed.registryView];
  ASSERT_TRUE(key.found[installed.registryView]) << "no entry in Apps & features:\n" << output;
  std::map<std::string, RegistryValue> values = RegistryValues(output);
  const std::map<std::string, RegistryValue> expected = {
      {"DisplayName", {"REG_SZ", installed.displayName}},
      {"DisplayVersion", {"REG_SZ", version}},
      {"Publisher", {"REG_SZ", "Veirosa"}},
      {"DisplayIcon", {"REG_SZ", installed.Program()}},
      {"InstallLocation", {"REG_SZ", installed.folder}},
      {"UninstallString", {"REG_SZ", "\"" + installed.Uninstaller() + "\""}},
      {"QuietUninstallString", {"REG_SZ", "\"" + installed.Uninstaller() + "\" /S"}},
      {"NoModify", {"REG_DWORD", "0x1"}},
      {"NoRepair", {"REG_DWORD", "0x1"}},
  };
  // A value missing from the registry is default-constructed by [] and so differs from the
  // expected one, failing under its own name. Values beyond these are not looked at.
  for (const auto& [name, value] : expected) EXPECT_EQ(values[name], value) << name << " in\n" << output;
  // The size of the files, in KB, not counting the uninstaller the installer writes itself.
  const RegistryValue size = values["EstimatedSize"];
  EXPECT_EQ(size.type, "REG_DWORD") << output;
  // reg prints a DWORD in hexadecimal, and base 16 accepts the 0x prefix: "0x402" is 1026. An
  // empty text would make stoul throw, so a missing value counts as 0.
  const unsigned long kilobytes = size.value.empty() ? 0 : std::stoul(size.value, nullptr, 16);
  const std::uintmax_t files = std::filesystem::file_size(program) +
                               std::filesystem::file_size(prefix.LinuxPath(installed.folder + "\\LICENSE.txt")) +
                               std::filesystem::file_size(prefix.LinuxPath(installed.folder + "\\LEIA-ME.txt"));
  // Rounding each of the three files to whole KB shifts the sum by less than 3. Files of 1051000
  // bytes in total are 1026.4 KB, so 0x402 passes.
  EXPECT_NEAR(static_cast<double>(kilobytes), static_cast<double>(files) / 1024, 3.0) << "EstimatedSize " << size.value;

  EXPECT_FALSE(key.found[OtherView(installed.registryView)])
      << "the entry is in the other registry view too:\n" << key.output[OtherView(installed.registryView)];
}

void ExpectNoInstallation(const WinePrefix& prefix, const WindowsBuild& build) {
  const Installation installed = InstallationOf(build);
  EXPECT_FALSE(FileExists(prefix.LinuxPath(installed.folder))) << installed.folder << " is left";
  EXPECT_FALSE(FileExists(prefix.LinuxPath(installed.StartMenuShortcut()))) << installed.StartMenuShortcut();
  EXPECT_FALSE(FileExists(prefix.LinuxPath(installed.DesktopShortcut()))) << installed.DesktopShortcut();
  KeyInViews key = QueryBothViews(prefix, installed.UninstallKey());
  // Both views are checked, not just the installer's own, so an entry written to the wrong one is
  // found as well.
  for (const char* view : {"/reg:32", "/reg:64"})
    EXPECT_FALSE(key.found[view]) << "the entry is left in " << view << ":\n" << key.output[view];
}
