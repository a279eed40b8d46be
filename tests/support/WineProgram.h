// A Windows build's program run under Wine on a test display, in a Wine prefix.
#pragma once

#include <string>

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/WinePrefix.h"
#include "tests/support/WindowsBuilds.h"

// Why `build`'s program cannot run here (it is missing, Wine is missing, or the kernel runs
// no 32-bit programs), or "".
std::string WhyWineCannotRun(const WindowsBuild& build);

// Why 32-bit Windows programs cannot run here (Debian's `wine` picks the 32-bit loader, and a
// kernel without 32-bit support refuses it), or "". Asked once.
std::string Why32BitProgramsCannotRun();

// The tests' desktop probe (tests/windows/probe/DesktopReadyProbe.cpp) of a Windows build;
// throws, saying how to build it, when neither build has it.
std::string DesktopReadyProbe();
// Makes `command`, a Windows program's start in `prefix`, first wait until the prefix's
// desktop process is ready on the program's display (WinePrefix::WaitForDesktop).
void WaitForDesktopFirst(LaunchCommand& command, const WinePrefix& prefix);

// Starts `build`'s program with Wine's 64-bit loader (which hands a 32-bit program to the
// 32-bit one), with Wine's debug channels `debug` (WINEDEBUG), once the prefix's desktop
// process is ready on the program's display, and ends the prefix's server once the program
// has ended.
LaunchCommand WineLaunch(const WinePrefix& prefix, const WindowsBuild& build, const std::string& debug = "-all");
