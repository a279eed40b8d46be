// Google Benchmark's main for the benchmarks that start programs on a display: the
// display is there (BenchDisplay) before `registerAll` registers the benchmarks.
#pragma once

#include <functional>

// The exit code: 1 for arguments neither the benchmark nor Google Benchmark knows.
int RunOnBenchDisplay(int argc, char** argv, const std::function<void()>& registerAll);
