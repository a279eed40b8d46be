// Running a shell command from a test and reading what it prints.
#pragma once

#include <string>

struct CommandResult {
  int status = -1;     // the exit code; -1 when the command did not end normally
  std::string output;  // standard output
};
CommandResult RunCommand(const std::string& command);

// A word quoted for the shell.
std::string Quoted(const std::string& word);
