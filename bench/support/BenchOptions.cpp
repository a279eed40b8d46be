/*
 * Splits a benchmark's own options from the remaining arguments and builds the commands to start.
 */
#include "bench/support/BenchOptions.h"

#include <algorithm>
#include <cstdlib>

void TakeOwnOptions(int& argc, char** argv, const std::vector<OwnOption>& options) {
  // argv[0] stays; kept never passes i, so compacting in place overwrites only arguments already
  // read.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto option = std::find_if(options.begin(), options.end(), [&argument](const OwnOption& candidate) {
      return argument.compare(0, candidate.flag.size(), candidate.flag) == 0;
    });
    if (option == options.end())
      argv[kept++] = argv[i];
    else
      option->set(argument.substr(option->flag.size()));
  }
  argc = kept;
}

// "5" gives 5; "0", "-3" and "abc" all give 1.
int AtLeastOne(const std::string& value) { return std::max(1, std::atoi(value.c_str())); }

std::vector<std::string> CommandThrough(const std::string& launcher, const std::string& program) {
  std::vector<std::string> command;
  if (!launcher.empty()) command.push_back(launcher);
  command.push_back(program);
  return command;
}
