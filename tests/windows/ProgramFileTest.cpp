// The Windows program file itself: a GUI program of its architecture that needs nothing
// but DLLs every Windows has, so that it runs from the ZIP as well as installed.
#include <algorithm>
#include <set>
#include <sstream>

#include "tests/windows/PeHeaders.h"
#include "tests/windows/WindowsBuildTest.h"

namespace {

// `objdump -p` of the program, or a failure.
std::string ProgramHeaders(const WindowsBuild& build) {
  const CommandResult dump = PrivateHeaders(build, build.Program());
  EXPECT_EQ(dump.status, 0) << dump.output;
  return dump.output;
}

std::vector<std::string> ImportedDlls(const std::string& headers) {
  std::vector<std::string> dlls;
  std::istringstream lines(headers);
  for (std::string line; std::getline(lines, line);) {
    const std::string label = "DLL Name: ";
    const size_t at = line.find(label);
    if (at == std::string::npos) continue;
    dlls.push_back(Lowered(line.substr(at + label.size())));
  }
  return dlls;
}

using WindowsProgramFile = WindowsBuildTest;

TEST_P(WindowsProgramFile, IsAGuiProgramOfItsArchitecture) {
  const std::string headers = ProgramHeaders(Build());
  EXPECT_EQ(HeaderField(headers, "Magic"), Build().peMagic);
  EXPECT_EQ(HeaderField(headers, "Subsystem"), "00000002") << "not the Windows GUI subsystem";
}

TEST_P(WindowsProgramFile, ImportsOnlySystemDlls) {
  // Windows' own DLLs; the MinGW run time (libstdc++-6, libgcc_s_*, libwinpthread-1) is
  // linked into the program instead.
  const std::set<std::string> system = {
      "kernel32.dll", "user32.dll",  "gdi32.dll",   "opengl32.dll", "glu32.dll", "msvcrt.dll",
      "comctl32.dll", "comdlg32.dll", "advapi32.dll", "shell32.dll", "ole32.dll", "shcore.dll",
      "uxtheme.dll",  "dwmapi.dll",   "winmm.dll",    "version.dll"};
  const std::vector<std::string> dlls = ImportedDlls(ProgramHeaders(Build()));
  ASSERT_FALSE(dlls.empty()) << "no imports found in " << Build().Program();
  for (const std::string& dll : dlls) EXPECT_TRUE(system.count(dll)) << dll << " is not part of Windows";
  for (const char* needed : {"kernel32.dll", "opengl32.dll"})
    EXPECT_NE(std::find(dlls.begin(), dlls.end(), needed), dlls.end()) << needed << " not imported";
  // Loaded only when a paint error needs GLU's text (GluOnDemandTest).
  EXPECT_EQ(std::find(dlls.begin(), dlls.end(), "glu32.dll"), dlls.end()) << "glu32.dll is imported";
}

VEIROSA_FOR_EACH_WINDOWS_BUILD(WindowsProgramFile);

}  // namespace
