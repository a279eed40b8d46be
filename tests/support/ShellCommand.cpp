/*
 * Runs a shell command through popen, draining its output before pclose collects the status, and
 * quotes words for the shell.
 */
#include "tests/support/ShellCommand.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), got);
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // Single quotes allow no escape inside, so the quoting is closed and reopened: a'b becomes
  // 'a'\''b'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
