/*
 * Finds out whether a build's program can run under Wine and puts together the command that starts
 * it. The checks give their reason as text, empty when nothing stands in the way. The launch's two
 * hooks hold the prefix by reference, so it must outlive the command.
 */
#include "tests/support/WineProgram.h"

#include <filesystem>
#include <stdexcept>

std::string Why32BitProgramsCannotRun() {
  // When Wine64() throws, the static stays unset and the next call tries again.
  static const std::string reason = [] {
    const std::string loader = (std::filesystem::path(Wine64()).parent_path() / "wine").string();
    const CommandResult probe = RunCommand(Quoted(loader) + " --version 2>&1");
    if (probe.status == 0) return std::string();
    return "32-bit programs cannot run here: " + loader + " --version failed (" + probe.output +
           "); the kernel may lack 32-bit support";
  }();
  return reason;
}

std::string WhyWineCannotRun(const WindowsBuild& build) {
  if (!FileExists(build.Program())) return build.Program() + " is missing: build it with scripts/build-windows";
  try {
    // Called only for its exception, whose message becomes the reason.
    Wine64();
  } catch (const std::exception& missing) {
    return missing.what();
  }
  // 010b marks a 32-bit PE image (PE32); a 64-bit one has 020b and skips the loader check.
  return build.peMagic == "010b" ? Why32BitProgramsCannotRun() : "";
}

std::string DesktopReadyProbe() {
  // The same probe in either build; the 64-bit one runs wherever Wine does.
  for (const WindowsBuild* build : {&Win64Build(), &Win32Build()}) {
    std::string probe = build->Probe("veirosa_desktop_ready_probe");
    if (FileExists(probe)) return probe;
  }
  throw std::runtime_error("the desktop probe veirosa_desktop_ready_probe.exe is missing: build it with scripts/build-windows");
}

void WaitForDesktopFirst(LaunchCommand& command, const WinePrefix& prefix) {
  command.beforeStart = [&prefix](const LaunchCommand& start, const std::string& display) {
    // With the program's own variables: a test that keeps the desktop process from starting
    // keeps it from the probe too.
    if (!display.empty()) prefix.WaitForDesktop(display, DesktopReadyProbe(), start.environment);
  };
}

LaunchCommand WineLaunch(const WinePrefix& prefix, const WindowsBuild& build, const std::string& debug) {
  LaunchCommand command;
  command.program = Wine64();
  command.arguments = {build.Program()};
  command.environment = prefix.Variables();
  // Variables() leaves WINEDEBUG out; added to the environment here, it reaches the desktop probe
  // too.
  command.environment.push_back("WINEDEBUG=" + debug);
  command.afterEnd = [&prefix] { prefix.EndServer(); };
  WaitForDesktopFirst(command, prefix);
  return command;
}
