/*
 * Tells whether a Windows build can run under Wine here, as a reason or an empty string, and
 * prepares the command that starts it.
 */
#include "tests/support/WineProgram.h"

#include <filesystem>

std::string Why32BitProgramsCannotRun() {
  // The probe runs once per process and its answer is kept.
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
    // Called for its exception, before the 32-bit probe needs the same loader.
    Wine64();
  } catch (const std::exception& missing) {
    return missing.what();
  }
  return build.peMagic == "010b" ? Why32BitProgramsCannotRun() : "";
}

LaunchCommand WineLaunch(const WinePrefix& prefix, const WindowsBuild& build, const std::string& debug) {
  LaunchCommand command;
  command.program = Wine64();
  command.arguments = {build.Program()};
  command.environment = prefix.Variables();
  command.environment.push_back("WINEDEBUG=" + debug);
  // Holds the prefix by reference, so the prefix must outlive the command.
  command.afterEnd = [&prefix] { prefix.EndServer(); };
  return command;
}
