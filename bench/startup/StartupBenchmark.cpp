// Start-up of the program to its first presented frame, and its peak memory just after,
// against the smallest FLTK OpenGL program (bench/baseline), both started as a user would
// start them, taking turns on the same display.
//
// Time runs from just before the process is spawned until its first frame is seen on the
// screen (FirstFrameWatcher explains how it is seen). Memory is VmHWM from
// /proc/PID/status, read 200 ms after that frame. Counters are medians over the runs;
// ratio and memory_ratio are the program's figures over the minimal window's.
//
//   --startup_runs=N   runs of each program (default 10)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include "bench/startup/ChildProcess.h"
#include "bench/startup/FirstFrameWatcher.h"
#include "bench/support/BenchDisplay.h"
#include "bench/support/Median.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kDrawingWidth = 600;
constexpr int kDrawingHeight = 480;
constexpr auto kSettle = 200ms;
constexpr auto kGiveUp = 30s;
constexpr auto kLookEvery = 1ms;

struct Launch {
  double seconds = 0;
  double peakMib = 0;
};

std::optional<Launch> LaunchAndWatch(Display* display, const std::string& executable) {
  FirstFrameWatcher watcher(display, kDrawingWidth, kDrawingHeight);
  // The window of the program run before may still be on its way out.
  for (auto waited = 0ms; watcher.DrawingWindowShown() && waited < 2s; waited += 10ms)
    std::this_thread::sleep_for(10ms);

  const Clock::time_point start = Clock::now();
  ChildProcess program(executable);
  while (!watcher.FrameShown()) {
    if (!program.Running() || Clock::now() - start > kGiveUp) return std::nullopt;
    std::this_thread::sleep_for(kLookEvery);
  }
  Launch launch;
  launch.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::this_thread::sleep_for(kSettle);
  const std::optional<long> peakKib = program.PeakResidentKib();
  if (!peakKib) return std::nullopt;
  launch.peakMib = static_cast<double>(*peakKib) / 1024.0;
  return launch;
}

void BM_StartupVsMinimalWindow(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("cannot open the display");
    return;
  }
  std::vector<double> programSeconds, baselineSeconds, programMib, baselineMib;
  bool programFirst = true;
  for (auto _ : state) {
    std::optional<Launch> program, baseline;
    if (programFirst) program = LaunchAndWatch(display, VEIROSA_PROGRAM);
    baseline = LaunchAndWatch(display, VEIROSA_MINIMAL_GL_WINDOW);
    if (!programFirst) program = LaunchAndWatch(display, VEIROSA_PROGRAM);
    programFirst = !programFirst;
    if (!program || !baseline) {
      state.SkipWithError(program ? "the minimal window showed no frame" : "the program showed no frame");
      continue;
    }
    state.SetIterationTime(program->seconds);
    programSeconds.push_back(program->seconds);
    baselineSeconds.push_back(baseline->seconds);
    programMib.push_back(program->peakMib);
    baselineMib.push_back(baseline->peakMib);
  }
  XCloseDisplay(display);
  if (programSeconds.empty()) return;

  state.counters["program_ms"] = 1e3 * Median(programSeconds);
  state.counters["baseline_ms"] = 1e3 * Median(baselineSeconds);
  state.counters["ratio"] = Median(programSeconds) / Median(baselineSeconds);
  state.counters["program_peak_mib"] = Median(programMib);
  state.counters["baseline_peak_mib"] = Median(baselineMib);
  state.counters["memory_ratio"] = Median(programMib) / Median(baselineMib);
}

// Takes --startup_runs=N out of the arguments.
int TakeRunCount(int& argc, char** argv) {
  int runs = 10;
  const char* flag = "--startup_runs=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
      runs = std::max(1, std::atoi(argv[i] + std::strlen(flag)));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = TakeRunCount(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const BenchDisplay display(1024, 768);
  benchmark::RegisterBenchmark("BM_StartupVsMinimalWindow", BM_StartupVsMinimalWindow)
      ->Iterations(runs)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
