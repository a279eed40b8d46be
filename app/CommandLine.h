// The program's command line: what to do, and on which X display.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Run, Help, Version, Error };

  Action action = Action::Run;
  std::string display;  // Run: the display named with -display; empty for the default
  std::string message;  // Error: what was wrong with the arguments, one line without a full stop
};

// Reads the arguments that follow the program's name, left to right: --help and --version
// act at once, the first mistake ends the reading, and of several displays the last counts.
// "--" ends the options; the program takes no operands, so any argument after it is a mistake.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text, lines ending in a line feed; its first line is "Usage: veirosa [OPTION]...".
const char* UsageText();
