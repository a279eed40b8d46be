// Start-up of the program to its first presented frame, and its peak memory just after,
// against minimal FLTK OpenGL programs (bench/baseline), each pair started as a user would
// start them, taking turns on the same display:
//
//   BM_StartupVsMinimalWindow      against a window that clears and swaps: the bound.
//   BM_StartupVsMinimalLogoWindow  against a window that draws the same lit logo and
//                                  nothing else: what is the picture's, what the program's.
//
// Time runs from just before the process is spawned until its first frame is seen on the
// screen (FirstFrameWatcher explains how it is seen). The processor time all its threads
// used until then is taken at that moment too: unlike the time, it hardly changes when
// other processes load the machine. Memory is VmHWM from /proc/PID/status, read 200 ms
// after that frame. Counters are medians over the runs; ratio, cpu_ratio and memory_ratio
// are the program's figures over the yardstick's. ratio_low and ratio_high bound the start-up
// ratio's 95 % bootstrap interval, which resamples the turns, each a start of the program
// and the yardstick's start beside it (bench/support/BootstrapRatio.h). Where the machine
// has cores to spare, the benchmark, the X server and the programs each run on cores of
// their own at a real-time priority, with llvmpipe's threads the same in number for both
// (bench/support/BenchPlacement.h); pinned and realtime say what the run had.
//
//   --startup_runs=N              runs of each program (default 10)
//   --startup_program=PATH        another build of the program to start
//   --startup_baseline=PATH       another program in place of the clear-and-swap window
//   --startup_logo_baseline=PATH  another program in place of the minimal logo window
//   --startup_scale=S             the desktop's scale both are started under (Xft.dpi or
//                                 Wine's LogPixels over 96): they draw S times 600 x 480
//   --startup_launcher=PATH       starts each of them through this loader, e.g. Wine's
//                                 for the Windows builds (bench/windows/under-wine); the
//                                 process counted is the loader's, which runs the program
//   --startup_cores=A,B,C...      the cores to use, the benchmark's first, then the X
//                                 server's, then the programs' (default: the idlest)
//   --startup_placed=0            no cores of their own, ordinary priority, llvmpipe's own
//                                 thread count: the machine as it comes, for comparison
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include "bench/startup/FirstFrameWatcher.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOptions.h"
#include "bench/support/BenchPlacement.h"
#include "bench/support/BootstrapRatio.h"
#include "bench/support/Median.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kDrawingWidth = 600;
constexpr int kDrawingHeight = 480;
constexpr auto kSettle = 200ms;
constexpr auto kGiveUp = 30s;
constexpr auto kLookEvery = 1ms;

struct Options {
  int runs = 10;
  std::string program = VEIROSA_PROGRAM;
  std::string baseline = VEIROSA_MINIMAL_GL_WINDOW;
  std::string logoBaseline = VEIROSA_MINIMAL_LOGO_WINDOW;
  std::string launcher;
  double scale = 1;
  std::vector<int> cores;
  bool placed = true;
};

// Where the starts run.
struct Placing {
  std::vector<int> cores;
  bool placed = true;
};

// What the programs draw in, in device pixels.
struct DrawingSize {
  int width = kDrawingWidth;
  int height = kDrawingHeight;
};

struct Launch {
  double seconds = 0;
  double cpuSeconds = 0;
  double peakMib = 0;
};

std::optional<Launch> LaunchAndWatch(Display* display, const std::vector<std::string>& command, DrawingSize size,
                                     const std::vector<int>& cores) {
  FirstFrameWatcher watcher(display, size.width, size.height);
  // The window of the program run before may still be on its way out.
  for (auto waited = 0ms; watcher.DrawingWindowShown() && waited < 2s; waited += 10ms)
    std::this_thread::sleep_for(10ms);

  const Clock::time_point start = Clock::now();
  ChildProcess program(command, cores);
  while (!watcher.FrameShown()) {
    if (!program.Running() || Clock::now() - start > kGiveUp) return std::nullopt;
    std::this_thread::sleep_for(kLookEvery);
  }
  Launch launch;
  launch.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::optional<double> cpuSeconds = program.CpuSeconds();
  if (!cpuSeconds) return std::nullopt;
  launch.cpuSeconds = *cpuSeconds;
  std::this_thread::sleep_for(kSettle);
  const std::optional<long> peakKib = program.PeakResidentKib();
  if (!peakKib) return std::nullopt;
  launch.peakMib = static_cast<double>(*peakKib) / 1024.0;
  return launch;
}

void BM_StartupVs(benchmark::State& state, const std::vector<std::string>& programCommand,
                  const std::vector<std::string>& baselineCommand, DrawingSize size, const Placing& placing) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("cannot open the display");
    return;
  }
  const BenchPlacement placement(ConnectionNumber(display), placing.cores, placing.placed);
  const std::vector<int>& cores = placement.ProgramCores();
  // One unmeasured start of each fills the page cache and Mesa's shader cache, so that
  // every measured start finds them as a user's second start would.
  LaunchAndWatch(display, programCommand, size, cores);
  LaunchAndWatch(display, baselineCommand, size, cores);

  std::vector<double> programSeconds, baselineSeconds, programCpu, baselineCpu, programMib, baselineMib;
  bool programFirst = true;
  for (auto _ : state) {
    std::optional<Launch> program, baseline;
    if (programFirst) program = LaunchAndWatch(display, programCommand, size, cores);
    baseline = LaunchAndWatch(display, baselineCommand, size, cores);
    if (!programFirst) program = LaunchAndWatch(display, programCommand, size, cores);
    programFirst = !programFirst;
    if (!program || !baseline) {
      state.SkipWithError(program ? "the yardstick showed no frame" : "the program showed no frame");
      continue;
    }
    state.SetIterationTime(program->seconds);
    programSeconds.push_back(program->seconds);
    baselineSeconds.push_back(baseline->seconds);
    programCpu.push_back(program->cpuSeconds);
    baselineCpu.push_back(baseline->cpuSeconds);
    programMib.push_back(program->peakMib);
    baselineMib.push_back(baseline->peakMib);
  }
  XCloseDisplay(display);
  if (programSeconds.empty()) return;

  state.counters["program_ms"] = 1e3 * Median(programSeconds);
  state.counters["baseline_ms"] = 1e3 * Median(baselineSeconds);
  const auto median = [](std::vector<double> seconds) { return Median(std::move(seconds)); };
  const RatioInterval ratio = BootstrapRatio(programSeconds, baselineSeconds, median);
  state.counters["ratio"] = ratio.ratio;
  state.counters["ratio_low"] = ratio.low;
  state.counters["ratio_high"] = ratio.high;
  state.counters["interval_width"] = ratio.Width();
  state.counters["pinned"] = placement.Plan().Pinned() ? 1 : 0;
  state.counters["realtime"] = placement.Realtime() ? 1 : 0;
  state.counters["llvmpipe_threads"] = placement.RasterThreads();
  state.counters["program_cpu_ms"] = 1e3 * Median(programCpu);
  state.counters["baseline_cpu_ms"] = 1e3 * Median(baselineCpu);
  state.counters["cpu_ratio"] = Median(programCpu) / Median(baselineCpu);
  state.counters["program_peak_mib"] = Median(programMib);
  state.counters["baseline_peak_mib"] = Median(baselineMib);
  state.counters["memory_ratio"] = Median(programMib) / Median(baselineMib);
}

// Takes the --startup_... options out of the arguments.
Options TakeOptions(int& argc, char** argv) {
  Options options;
  TakeOwnOptions(argc, argv, {
      {"--startup_runs=", [&options](const std::string& value) { options.runs = AtLeastOne(value); }},
      {"--startup_program=", [&options](const std::string& value) { options.program = value; }},
      {"--startup_baseline=", [&options](const std::string& value) { options.baseline = value; }},
      {"--startup_logo_baseline=", [&options](const std::string& value) { options.logoBaseline = value; }},
      {"--startup_launcher=", [&options](const std::string& value) { options.launcher = value; }},
      {"--startup_cores=", [&options](const std::string& value) { options.cores = CoreList(value); }},
      {"--startup_placed=", [&options](const std::string& value) { options.placed = value != "0"; }},
      {"--startup_scale=", [&options](const std::string& value) { options.scale = std::max(1.0, std::atof(value.c_str())); }},
  });
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = TakeOptions(argc, argv);
  // Rounded as the programs round their 600 x 480 logical pixels.
  const DrawingSize size{static_cast<int>(std::lround(kDrawingWidth * options.scale)),
                         static_cast<int>(std::lround(kDrawingHeight * options.scale))};
  const Placing placing{options.cores, options.placed};
  return RunOnBenchDisplay(argc, argv, [&options, size, placing] {
    const std::pair<const char*, std::string> yardsticks[] = {
        {"BM_StartupVsMinimalWindow", options.baseline},
        {"BM_StartupVsMinimalLogoWindow", options.logoBaseline},
    };
    for (const auto& [name, baseline] : yardsticks)
      benchmark::RegisterBenchmark(name, BM_StartupVs, CommandThrough(options.launcher, options.program),
                                   CommandThrough(options.launcher, baseline), size, placing)
          ->Iterations(options.runs)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  });
}
