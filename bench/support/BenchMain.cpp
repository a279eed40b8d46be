/*
 * Runs the registered benchmarks once their arguments are accepted.
 */
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include "bench/support/BenchDisplay.h"

int RunOnBenchDisplay(int argc, char** argv, const std::function<void()>& registerAll) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Lives until the function returns, so it outlasts every benchmark run.
  const BenchDisplay display(1024, 768);
  registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
