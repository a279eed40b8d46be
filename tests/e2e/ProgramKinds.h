// The programs the end-to-end tests run: the Linux program, or a Windows build under Wine.
// A test binary runs the kinds ProgramsUnderTest() gives; which ones is decided when it is
// linked (LinuxPrograms.cpp or WindowsPrograms.cpp), so the same tests serve both.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/WinePrefix.h"
#include "tests/support/WindowsBuilds.h"

struct ProgramKind {
  std::string name;                       // "Linux", "win32", "win64"
  const WindowsBuild* windows = nullptr;  // the build run under Wine; none for the Linux program
  MenuStyle menus;
};

void PrintTo(const ProgramKind& kind, std::ostream* out);

const ProgramKind& LinuxProgram();
const ProgramKind& Win32Program();
const ProgramKind& Win64Program();

// The kinds this test binary runs.
std::vector<ProgramKind> ProgramsUnderTest();

// Why `kind` cannot run here, or "".
std::string WhyCannotRun(const ProgramKind& kind);

// Starts the program on `display`. A Windows build runs in a Wine prefix the test binary
// shares (made on first use, removed at exit), with Wine's debug channels `wineDebug` and
// Wine's DLL overrides `moreDllOverrides` (e.g. "explorer.exe=d") beside the prefix's own.
// Throws with wineboot's message when that prefix could not be made.
std::unique_ptr<ProgramUnderTest> StartProgram(const ProgramKind& kind, const std::string& display,
                                               const std::string& wineDebug = kWineStartErrors,
                                               const std::string& moreDllOverrides = "");

// A Wine prefix of its own for a Windows build, as new as the shared one (a copy of it,
// booted first where needed), with the desktop's DPI set to `logPixels` before any program
// runs in it. Throws as StartProgram does.
std::unique_ptr<WinePrefix> WinePrefixAtDpi(int logPixels);

#define VEIROSA_FOR_EACH_PROGRAM(Suite)                                                         \
  INSTANTIATE_TEST_SUITE_P(Programs, Suite, testing::ValuesIn(ProgramsUnderTest()),            \
                           [](const testing::TestParamInfo<ProgramKind>& row) { return row.param.name; })
