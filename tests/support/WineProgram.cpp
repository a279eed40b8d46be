#include "tests/support/WineProgram.h"

#include <filesystem>

namespace {

std::string Wine64() { return Tool(VEIROSA_WINE64, "wine64"); }

// Debian's `wine` picks the 32-bit loader; a kernel without 32-bit support refuses it.
std::string Why32BitProgramsCannotRun() {
  const std::string loader = (std::filesystem::path(Wine64()).parent_path() / "wine").string();
  const CommandResult probe = RunCommand(Quoted(loader) + " --version 2>&1");
  if (probe.status == 0) return "";
  return "32-bit programs cannot run here: " + loader + " --version failed (" + probe.output +
         "); the kernel may lack 32-bit support";
}

}  // namespace

std::string WhyWineCannotRun(const WindowsBuild& build) {
  if (!FileExists(build.Program())) return build.Program() + " is missing: build it with scripts/build-windows";
  try {
    Wine64();
  } catch (const std::exception& missing) {
    return missing.what();
  }
  if (build.peMagic == "010b") {
    static const std::string reason = Why32BitProgramsCannotRun();
    return reason;
  }
  return "";
}

LaunchCommand WineLaunch(const WinePrefix& prefix, const WindowsBuild& build, const std::string& debug) {
  LaunchCommand command;
  command.program = Wine64();
  command.arguments = {build.Program()};
  command.environment = prefix.Variables();
  command.environment.push_back("WINELOADER=" + Wine64());
  command.environment.push_back("WINEDEBUG=" + debug);
  command.afterEnd = [&prefix] { prefix.EndServer(); };
  return command;
}
