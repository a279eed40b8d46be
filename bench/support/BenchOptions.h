// The benchmarks' own --name=value options, taken out of the arguments before Google
// Benchmark reads the rest, and the commands they start programs with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Hands each argument to `take`; those it does not take stay, in order, for Google Benchmark.
void TakeOwnOptions(int& argc, char** argv, const std::function<bool(const std::string& argument)>& take);
// The value of `argument` when it is `flag` followed by its value ("--name=").
std::optional<std::string> FlagValue(const std::string& argument, const std::string& flag);
// A whole number of at least 1 from an option's value.
int AtLeastOne(const std::string& value);
// `program` as a command, started through `launcher` when there is one (Wine's loader).
std::vector<std::string> CommandThrough(const std::string& launcher, const std::string& program);
