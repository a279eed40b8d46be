// Start-up: the command line read, floating point set up, the main window created, events
// handled until the end.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "platform/Application.h"
#include "platform/ExecutablePath.h"
#include "resources/VersionInfo.h"

int main(int argc, char** argv) {
  // Help, version and mistakes are answered before anything talks to the window system.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const CommandLine options = ParseCommandLine(arguments);
  switch (options.action) {
    case CommandLine::Action::Help:
      std::fputs(UsageText(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::printf("veirosa %s\n", VEIROSA_FILE_VERSION_TEXT);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "veirosa: %s\n%s", options.message.c_str(), UsageText());
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  TApplication application(ExecutablePath(argv[0]));
  std::string problem;
  if (!StartProgram(application, options.display.empty() ? nullptr : options.display.c_str(), problem)) {
    std::fprintf(stderr, "veirosa: %s.\n", problem.c_str());
    return 1;
  }
  // Without its window the program cannot be used: a desktop that refuses it (Wine with no
  // desktop process, for one) must not see it end as if the user had closed it.
  if (!application.Run()) {
    std::fputs("veirosa: the system refused to make the main window.\n", stderr);
    return 1;
  }
  return 0;
}
