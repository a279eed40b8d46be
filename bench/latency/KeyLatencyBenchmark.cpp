// Key-to-frame latency as a user feels it: from the moment a key press reaches the X
// server to the moment the frame it causes is on the window, for the program and for a
// minimal window that redraws the same logo on a key press (bench/baseline), started as
// a user would start them on the same display.
//
//   BM_KeyToFrame  median, p99 and maximum of each, over the presses of X, Y, Z and Esc
//                  in turn; p99_ratio and median_ratio are the program's over the
//                  minimal window's. The processor time each program's threads took a
//                  press (schedstat) tells its own work from waiting for the machine.
//                  Where a frame takes two drawings (the program's erase, then its
//                  paint), the medians from the press to the first and from there to
//                  the frame split the way in from the drawing.
//
// The programs take turns: in each turn each runs for a block of presses, one session
// from its start, and they change places at going first, so that both see the machine as
// it is from minute to minute. How sure the p99 ratio is: p99_ratio_low and
// p99_ratio_high bound its 95 % bootstrap interval, which resamples whole turns
// (bench/support/BootstrapRatio.h). While that interval is wider than 0.2, turns of the
// same size are added, up to --latency_max_presses; presses and blocks count what each
// program was measured for, interval_width is the interval's last width and width_reached
// 1 where it got to 0.2.
// After each start, warm-up presses count how many drawings into the window a frame
// takes (FrameDamage): the program erases its client area before it paints, so its frame
// is the second report after a press, the minimal window's the first. A press is sent
// with XTest once the server has answered everything before it (XSync); the clock stops
// when the frame's last report arrives. The key is released after that, and the next
// press waits until the window has been quiet for a moment, as a typing user's would.
// Where the machine has cores to spare, the benchmark, the X server and the programs each
// run on cores of their own at a real-time priority, and llvmpipe has the same number of
// threads in both programs (bench/support/BenchPlacement.h): on a shared machine, the tail
// is otherwise whichever program met another process's burst on its core. pinned,
// realtime and llvmpipe_threads say what the run had.
//
//   --latency_presses=N        measured presses of each program at least (default 500)
//   --latency_blocks=N         blocks those presses are split into (default one for each
//                              100 presses)
//   --latency_max_presses=N    measured presses of each program at most, while the
//                              interval is too wide (default 10 times --latency_presses)
//   --latency_warmup=N         unmeasured presses after each start (default 12)
//   --latency_program=PATH     another build of the program
//   --latency_baseline=PATH    another program in place of the minimal logo window
//   --latency_launcher=PATH    starts both through this loader, e.g. Wine's for the
//                              Windows builds (bench/windows/under-wine)
//   --latency_cores=A,B,C...   the cores to use, the benchmark's first, then the X
//                              server's, then the programs' (default: the idlest)
//   --latency_placed=0         no cores of their own, ordinary priority, llvmpipe's own
//                              thread count: the machine as it comes, for comparison
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include "bench/latency/FrameDamage.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOptions.h"
#include "bench/support/BenchPlacement.h"
#include "bench/support/BootstrapRatio.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/DrawingWindow.h"
#include "bench/support/Median.h"
#include "bench/support/Percentile.h"
#include "tests/support/KeyboardMapping.h"

namespace {

using Clock = FrameDamage::Clock;

constexpr int kDrawingWidth = 600;
constexpr int kDrawingHeight = 480;
constexpr std::chrono::seconds kWindowLimit{90};  // a Windows build's first start in a prefix is slow
constexpr std::chrono::seconds kFrameLimit{5};
constexpr std::chrono::milliseconds kSettled{500};  // quiet after the start-up frames
constexpr std::chrono::milliseconds kCounted{150};  // quiet that ends a warm-up press's reports
constexpr std::chrono::milliseconds kBetweenPresses{20};
constexpr std::chrono::seconds kStartLimit{30};  // for the start-up frames to end
constexpr std::chrono::milliseconds kLookEvery{10};
constexpr KeySym kKeys[] = {XK_x, XK_y, XK_z, XK_Escape};
// A p99 of 1500 presses is the 15th longest, and it wanders with whichever stretch of the
// machine those few presses met, so the bootstrap needs many turns to see that: blocks of
// 100 presses give 15, each with about one press of the tail. Smaller blocks would give
// more turns, but a block costs a start of its program, the settling and the warm-up
// presses (about 2.5 s on Linux, more under Wine), already about as long as its 100
// measured presses.
constexpr int kPressesPerBlock = 100;
constexpr double kWidestInterval = 0.2;  // a ratio known to +-0.1 can be held against its target
// The default --latency_max_presses, times --latency_presses. On 2 cores 6000 presses left
// the interval near 0.29 wide; its width falls as one over the root of the presses.
constexpr int kMaxPressesFactor = 10;

struct Options {
  int presses = 500;
  std::optional<int> blocks;  // the default is one for each kPressesPerBlock presses
  std::optional<int> maxPresses;
  int warmUp = 12;
  std::string program = VEIROSA_PROGRAM;
  std::string baseline = VEIROSA_MINIMAL_LOGO_WINDOW;
  std::string launcher;
  std::vector<int> cores;
  bool placed = true;
};

struct Latencies {
  TimingBlocks milliseconds;  // a block a session
  // Where a frame takes more than one drawing: from the press to the first (the erase,
  // which shows when the program has taken the key), and from there to the frame.
  std::vector<double> toFirstDrawing;
  std::vector<double> firstDrawingToFrame;
  int reportsPerFrame = 0;
  double cpuSeconds = 0;  // the program's own, all threads, over the measured presses
};

// X errors about windows that have just gone are expected while programs come and go.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int MostFrequent(const std::vector<int>& counts) {
  std::map<int, int> seen;
  for (int count : counts) ++seen[count];
  return std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void Press(Display* display, KeyCode code, bool down) {
  XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
  XFlush(display);
}

Window WaitForDrawingWindow(Display* display, ChildProcess& child) {
  const Clock::time_point until = Clock::now() + kWindowLimit;
  while (Clock::now() < until && child.Running()) {
    if (Window found = FindDrawingWindow(display, DefaultRootWindow(display), kDrawingWidth, kDrawingHeight))
      return found;
    std::this_thread::sleep_for(kLookEvery);
  }
  throw std::runtime_error("no 600 x 480 window appeared");
}

// Starts `command`, presses keys at its window and adds the measured latencies.
void MeasureSession(Display* display, const std::vector<std::string>& command, const std::vector<int>& cores,
                    int presses, int warmUp, Latencies& into) {
  // The window of the program run before may still be on its way out.
  const Clock::time_point gone = Clock::now() + kFrameLimit;
  while (FindDrawingWindow(display, DefaultRootWindow(display), kDrawingWidth, kDrawingHeight) && Clock::now() < gone)
    std::this_thread::sleep_for(kLookEvery);

  ChildProcess child(command, cores);
  const Window window = WaitForDrawingWindow(display, child);
  FrameDamage damage(display, window);
  XSetInputFocus(display, TopLevelOf(display, window), RevertToParent, CurrentTime);
  XSync(display, False);
  damage.CountUntilQuiet(kSettled, kStartLimit);

  std::vector<KeyCode> codes;
  for (KeySym key : kKeys) codes.push_back(KeyCodeTyping(display, key));

  std::vector<int> counts;
  for (int i = 0; i < warmUp; ++i) {
    Press(display, codes[static_cast<std::size_t>(i) % codes.size()], true);
    Press(display, codes[static_cast<std::size_t>(i) % codes.size()], false);
    counts.push_back(damage.CountUntilQuiet(kCounted, kFrameLimit));
  }
  const int reports = counts.empty() ? 1 : MostFrequent(counts);
  if (reports == 0) throw std::runtime_error("a key press drew nothing into the window");
  if (into.reportsPerFrame != 0 && into.reportsPerFrame != reports)
    throw std::runtime_error("the drawings a frame takes changed from one start to the next");
  into.reportsPerFrame = reports;

  into.milliseconds.emplace_back();
  const std::optional<double> cpuBefore = child.CpuSeconds();
  for (int i = 0; i < presses; ++i) {
    const KeyCode code = codes[static_cast<std::size_t>(i) % codes.size()];
    XSync(display, False);
    const Clock::time_point pressed = Clock::now();
    Press(display, code, true);
    const std::vector<Clock::time_point> shown = damage.WaitForReports(reports, kFrameLimit);
    if (shown.empty()) throw std::runtime_error("no frame within 5 s of a key press");
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    into.milliseconds.back().push_back(ms(shown.back() - pressed));
    if (shown.size() > 1) {
      into.toFirstDrawing.push_back(ms(shown.front() - pressed));
      into.firstDrawingToFrame.push_back(ms(shown.back() - shown.front()));
    }
    Press(display, code, false);
    damage.CountUntilQuiet(kBetweenPresses, kFrameLimit);
  }
  const std::optional<double> cpuAfter = child.CpuSeconds();
  if (!cpuBefore || !cpuAfter) throw std::runtime_error("the program ended while it was measured");
  into.cpuSeconds += *cpuAfter - *cpuBefore;
}

double P99(std::vector<double> milliseconds) { return Percentile(std::move(milliseconds), 0.99); }

void Report(benchmark::State& state, const char* who, const Latencies& latencies) {
  const std::string prefix = who;
  const std::vector<double> milliseconds = Pooled(latencies.milliseconds);
  state.counters[prefix + "_median_ms"] = Median(milliseconds);
  state.counters[prefix + "_p99_ms"] = P99(milliseconds);
  state.counters[prefix + "_max_ms"] = Percentile(milliseconds, 1.0);
  state.counters[prefix + "_reports_per_frame"] = latencies.reportsPerFrame;
  if (!latencies.toFirstDrawing.empty()) {
    state.counters[prefix + "_to_first_drawing_median_ms"] = Median(latencies.toFirstDrawing);
    state.counters[prefix + "_first_drawing_to_frame_median_ms"] = Median(latencies.firstDrawingToFrame);
  }
  state.counters[prefix + "_cpu_ms_per_press"] =
      1e3 * latencies.cpuSeconds / static_cast<double>(milliseconds.size());
}

void BM_KeyToFrame(benchmark::State& state, const Options& options) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("cannot open the display");
    return;
  }
  XSetErrorHandler(IgnoreError);
  const BenchPlacement placement(ConnectionNumber(display), options.cores, options.placed);
  const std::vector<int>& cores = placement.ProgramCores();
  const std::vector<std::string> programCommand = CommandThrough(options.launcher, options.program);
  const std::vector<std::string> baselineCommand = CommandThrough(options.launcher, options.baseline);
  const int blocks = options.blocks.value_or((options.presses + kPressesPerBlock - 1) / kPressesPerBlock);
  const int perBlock = (options.presses + blocks - 1) / blocks;
  const int maxPresses = std::max(options.presses, options.maxPresses.value_or(kMaxPressesFactor * options.presses));
  Latencies program, baseline;
  int measured = 0;  // presses at each program
  const auto measureTurn = [&](int presses) {
    const bool programFirst = program.milliseconds.size() % 2 == 0;
    if (programFirst) MeasureSession(display, programCommand, cores, presses, options.warmUp, program);
    MeasureSession(display, baselineCommand, cores, presses, options.warmUp, baseline);
    if (!programFirst) MeasureSession(display, programCommand, cores, presses, options.warmUp, program);
    measured += presses;
  };
  RatioInterval p99;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    try {
      while (measured < options.presses) measureTurn(std::min(perBlock, options.presses - measured));
      p99 = BootstrapRatio(program.milliseconds, baseline.milliseconds, P99);
      while (p99.Width() > kWidestInterval && measured < maxPresses) {
        measureTurn(std::min(perBlock, maxPresses - measured));
        p99 = BootstrapRatio(program.milliseconds, baseline.milliseconds, P99);
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  XCloseDisplay(display);
  if (state.error_occurred()) return;

  state.counters["pinned"] = placement.Plan().Pinned() ? 1 : 0;
  state.counters["server_pinned"] = placement.ServerPlaced() && placement.Plan().Pinned() ? 1 : 0;
  state.counters["realtime"] = placement.Realtime() ? 1 : 0;
  state.counters["llvmpipe_threads"] = placement.RasterThreads();
  Report(state, "program", program);
  Report(state, "baseline", baseline);
  state.counters["presses"] = measured;
  state.counters["blocks"] = static_cast<double>(program.milliseconds.size());
  state.counters["p99_ratio"] = p99.ratio;
  state.counters["p99_ratio_low"] = p99.low;
  state.counters["p99_ratio_high"] = p99.high;
  state.counters["interval_width"] = p99.Width();
  state.counters["width_reached"] = p99.Width() <= kWidestInterval ? 1 : 0;
  state.counters["median_ratio"] = Median(Pooled(program.milliseconds)) / Median(Pooled(baseline.milliseconds));
}

// Takes the --latency_... options out of the arguments.
Options TakeOptions(int& argc, char** argv) {
  Options options;
  TakeOwnOptions(argc, argv, {
      {"--latency_presses=", [&options](const std::string& value) { options.presses = AtLeastOne(value); }},
      {"--latency_blocks=", [&options](const std::string& value) { options.blocks = AtLeastOne(value); }},
      {"--latency_max_presses=", [&options](const std::string& value) { options.maxPresses = AtLeastOne(value); }},
      {"--latency_warmup=", [&options](const std::string& value) { options.warmUp = AtLeastOne(value); }},
      {"--latency_program=", [&options](const std::string& value) { options.program = value; }},
      {"--latency_baseline=", [&options](const std::string& value) { options.baseline = value; }},
      {"--latency_launcher=", [&options](const std::string& value) { options.launcher = value; }},
      {"--latency_cores=", [&options](const std::string& value) { options.cores = CoreList(value); }},
      {"--latency_placed=", [&options](const std::string& value) { options.placed = value != "0"; }},
  });
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = TakeOptions(argc, argv);
  return RunOnBenchDisplay(argc, argv, [&options] {
    benchmark::RegisterBenchmark("BM_KeyToFrame", BM_KeyToFrame, options)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  });
}
