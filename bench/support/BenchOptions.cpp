#include "bench/support/BenchOptions.h"

#include <algorithm>
#include <cstdlib>

void TakeOwnOptions(int& argc, char** argv, const std::function<bool(const std::string& argument)>& take) {
  int kept = 1;
  for (int i = 1; i < argc; ++i)
    if (!take(argv[i])) argv[kept++] = argv[i];
  argc = kept;
}

std::optional<std::string> FlagValue(const std::string& argument, const std::string& flag) {
  if (argument.compare(0, flag.size(), flag) != 0) return std::nullopt;
  return argument.substr(flag.size());
}

int AtLeastOne(const std::string& value) { return std::max(1, std::atoi(value.c_str())); }

std::vector<std::string> CommandThrough(const std::string& launcher, const std::string& program) {
  std::vector<std::string> command;
  if (!launcher.empty()) command.push_back(launcher);
  command.push_back(program);
  return command;
}
