// Frame costs of the real main window (Form1 with its own context, on Mesa's llvmpipe),
// each against a bound measured in the same run on the same display:
//
//   BM_PaintVsReplay/W/H   FormPaint at a client size of W x H against the replay frame
//                          (clear, the same vertices from a prebuilt array, swap), the
//                          empty frame (clear and swap only) and, for analysis, the
//                          replay batched into one draw. Counters are medians;
//                          ratio = paint time / replay time.
//   BM_KeyFloodVsBatched   frames per second when every key press repaints at once,
//                          at 600 x 480, against the same picture's triangles in one
//                          batched draw at the same angles. Counter ratio = ours /
//                          batched; for analysis, with no target (immediate mode with a
//                          polygon a face rules the batch out for the program).
//   BM_VertexWorkCpu       the model's calls with no context current, so OpenGL does
//                          nothing: the CPU cost of making the vertices, per vertex,
//                          against replaying them from the array.
//   BM_ChooseFramebufferConfig  a piece of start-up: the search through the server's
//                          framebuffer configurations.
//
// allocs_per_frame counts every heap block the whole process asked for while frames
// were drawn, Mesa included. Mesa takes one for nearly every polygon; the paint path's
// own share, allocs_per_frame - replay_allocs_per_frame, must stay 0.
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <numeric>
#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <benchmark/benchmark.h>

#include "platform/ExecutablePath.h"
#include "app/Logo.h"
#include "bench/paint/LogoVertices.h"
#include "bench/paint/ReplayFrame.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchDisplay.h"
#include "bench/support/MainForm.h"
#include "bench/support/Median.h"
#include "model/LogoModel.h"
#include "platform/Application.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// Large enough for the biggest window measured, menu bar included.
constexpr int kScreenWidth = 2600;
constexpr int kScreenHeight = 2100;
constexpr int kWarmUpFrames = 5;
constexpr int kAllocationProbeFrames = 50;

double Seconds(Clock::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// Handles whatever the window system has sent (expose, configure) before measuring.
void SettleWindow() {
  XSync(PlatformDisplay(), False);
  Fl::check();
  for (int round = 0; round < 100 && Fl::ready(); ++round) Fl::check();
}

// Puts the window at the top left, so that even the largest size lies on the screen,
// gives the client area the size asked for and sets up the normal projection for it.
void SizeClientArea(int width, int height) {
  Form1->Platform().Window().position(0, 0);
  Form1->SetClientHeight(height);
  Form1->SetClientWidth(width);
  SettleWindow();
  Form1->FormResize(nullptr);
  ViewAngles = InitialViewAngles;
}

template <class Work>
double TimeOf(Work&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Seconds(Clock::now() - start);
}

template <class Frame>
double AllocationsPerFrame(Frame&& frame) {
  const std::size_t before = AllocationCount();
  for (int i = 0; i < kAllocationProbeFrames; ++i) frame();
  return static_cast<double>(AllocationCount() - before) / kAllocationProbeFrames;
}

void PaintFrame() { Form1->FormPaint(nullptr); }
void ReplayFrame() { DrawReplayFrame(Form1->DeviceContext); }
void EmptyFrame() { DrawEmptyFrame(Form1->DeviceContext); }
void BatchedFrame() { DrawBatchedFrame(Form1->DeviceContext); }

void BM_PaintVsReplay(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  constexpr std::array<void (*)(), 4> kFrames = {PaintFrame, ReplayFrame, EmptyFrame, BatchedFrame};
  enum { kPaint, kReplay, kEmpty, kBatched };
  try {
    SizeClientArea(width, height);
    for (int i = 0; i < kWarmUpFrames; ++i)
      for (auto frame : kFrames) frame();

    // Interleaved, and taking turns at going first, the frames see the same machine
    // from moment to moment, whatever else it is doing.
    std::array<std::vector<double>, kFrames.size()> seconds;
    for (auto& samples : seconds) samples.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t turn = 0;
    for (auto _ : state) {
      for (std::size_t k = 0; k < kFrames.size(); ++k) {
        const std::size_t which = (turn + k) % kFrames.size();
        seconds[which].push_back(TimeOf(kFrames[which]));
      }
      ++turn;
      state.SetIterationTime(seconds[kPaint].back());
    }
    const double paint = Median(seconds[kPaint]);
    const double replay = Median(seconds[kReplay]);
    state.counters["paint_ms"] = 1e3 * paint;
    state.counters["replay_ms"] = 1e3 * replay;
    state.counters["empty_ms"] = 1e3 * Median(seconds[kEmpty]);
    state.counters["batched_ms"] = 1e3 * Median(seconds[kBatched]);
    state.counters["ratio"] = paint / replay;
    state.counters["vertices"] = static_cast<double>(kLogoVertexCount);
    // Mesa allocates for every polygon it draws; the replay shows how much of that
    // belongs to OpenGL, so that anything beyond it would be the paint path's own.
    if (AllocationsCounted()) {
      state.counters["allocs_per_frame"] = AllocationsPerFrame(PaintFrame);
      state.counters["replay_allocs_per_frame"] = AllocationsPerFrame(ReplayFrame);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK(BM_PaintVsReplay)
    ->ArgNames({"w", "h"})
    ->Args({300, 240})
    ->Args({600, 480})
    ->Args({1200, 960})
    ->Args({2400, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_KeyFloodVsBatched(benchmark::State& state) {
  // Each press is followed by the batched frame at the angle it turned to, so that both
  // sweep the same views on the same machine from moment to moment.
  SizeClientArea(600, 480);
  char key = 'x';
  for (int i = 0; i < kWarmUpFrames; ++i) Form1->FormKeyPress(nullptr, key);

  std::vector<double> presses, batched;
  presses.reserve(static_cast<std::size_t>(state.max_iterations));
  batched.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    presses.push_back(TimeOf([&key] {
      key = 'x';  // the handler takes the character by reference
      Form1->FormKeyPress(nullptr, key);
    }));
    batched.push_back(TimeOf(BatchedFrame));
    state.SetIterationTime(presses.back());
  }
  // Rates over the whole sweep: tilted views cost more than the face-on one.
  const double fps = static_cast<double>(presses.size()) / Sum(presses);
  const double batchedFps = static_cast<double>(batched.size()) / Sum(batched);
  state.counters["fps"] = fps;
  state.counters["batched_fps"] = batchedFps;
  state.counters["ratio"] = fps / batchedFps;
  if (AllocationsCounted())
    state.counters["allocs_per_frame"] = AllocationsPerFrame([&key] {
      key = 'x';
      Form1->FormKeyPress(nullptr, key);
    });
  ViewAngles = InitialViewAngles;
}
// A fixed number of presses, turning the logo through every angle about X several times.
BENCHMARK(BM_KeyFloodVsBatched)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_VertexWorkCpu(benchmark::State& state) {
  // With no context current, libGL's entry points do nothing: what is left is the
  // work of the calls themselves.
  MakeRenderContextCurrent(Form1->DeviceContext, nullptr);
  std::vector<double> model, replay;
  model.reserve(static_cast<std::size_t>(state.max_iterations));
  replay.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    model.push_back(TimeOf(DrawLogoModel));
    replay.push_back(TimeOf(ReplayLogoVertices));
    state.SetIterationTime(model.back());
  }
  MakeRenderContextCurrent(Form1->DeviceContext, Form1->RenderContext);

  const double vertices = static_cast<double>(kLogoVertexCount);
  state.counters["model_ns_per_vertex"] = 1e9 * Median(model) / vertices;
  state.counters["replay_ns_per_vertex"] = 1e9 * Median(replay) / vertices;
  state.counters["making_ns_per_vertex"] = 1e9 * (Median(model) - Median(replay)) / vertices;
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_VertexWorkCpu)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Start-up work, not frame work: choosing the framebuffer configuration asks for a
// dozen attributes of every configuration the server offers.
void BM_ChooseFramebufferConfig(benchmark::State& state) {
  const FramebufferRequest request = LogoFramebufferRequest();
  int chosen = 0;
  for (auto _ : state) chosen = ChooseFramebufferConfig(Form1->DeviceContext, request);
  int configs = 0;
  if (GLXFBConfig* all = glXGetFBConfigs(PlatformDisplay(), DefaultScreen(PlatformDisplay()), &configs))
    XFree(all);
  state.counters["configs"] = configs;
  state.counters["chosen"] = chosen;
}
BENCHMARK(BM_ChooseFramebufferConfig)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  BenchDisplay display(kScreenWidth, kScreenHeight);
  TApplication application(ExecutablePath(argv[0]));
  const std::string problem = CreateMainFormWithContext(application);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s on %s\n", problem.c_str(), display.Name().c_str());
    return 1;
  }
  Form1->Show();
  for (int wait = 0; wait < 100 && !Form1->Visible(); ++wait) Fl::wait(0.05);
  SettleWindow();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
