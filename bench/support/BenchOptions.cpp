/*
 * Separates a benchmark's own options from the command line by prefix, handing each value to its
 * setter, and turns values into counts, core lists and commands.
 */
#include "bench/support/BenchOptions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

void TakeOwnOptions(int& argc, char** argv, const std::vector<OwnOption>& options) {
  // Counting starts at 1 so that the program's name stays. It never runs ahead of i, so an entry
  // is overwritten only after it has been read.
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

// atoi gives 0 for text that doesn't start with a number, so "abc", "0" and "-3" all become 1.
int AtLeastOne(const std::string& value) { return std::max(1, std::atoi(value.c_str())); }

std::vector<int> CoreList(const std::string& value) {
  std::vector<int> cores;
  std::istringstream words(value);
  std::string word;
  // "2,x,,4" gives 2 and 4; "-1" is dropped too, since the minus sign is no digit.
  while (std::getline(words, word, ','))
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
      cores.push_back(std::atoi(word.c_str()));
  return cores;
}

std::vector<std::string> CommandThrough(const std::string& launcher, const std::string& program) {
  std::vector<std::string> command;
  if (!launcher.empty()) command.push_back(launcher);
  command.push_back(program);
  return command;
}
