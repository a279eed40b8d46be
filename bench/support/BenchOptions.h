// The benchmarks' own --name=value options, taken out of the arguments before Google
// Benchmark reads the rest, and the commands they start programs with.
#pragma once

#include <functional>
#include <string>
#include <vector>

// An option's name with its "=" ("--name="), and what its value sets.
struct OwnOption {
  std::string flag;
  std::function<void(const std::string& value)> set;
};

// Takes the arguments that are one of `options` out of the arguments; the others stay, in
// order, for Google Benchmark.
void TakeOwnOptions(int& argc, char** argv, const std::vector<OwnOption>& options);
// A whole number of at least 1 from an option's value.
int AtLeastOne(const std::string& value);
// Core numbers from an option's value, "2,3,4" (what is not a number is left out).
std::vector<int> CoreList(const std::string& value);
// `program` as a command, started through `launcher` when there is one (Wine's loader).
std::vector<std::string> CommandThrough(const std::string& launcher, const std::string& program);
