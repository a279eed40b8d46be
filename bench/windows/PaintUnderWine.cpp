// The full paint of the real main window in the Windows build (run under Wine on Linux),
// against the same vertices replayed into the same context, in the same run:
//
//   paint   Form1->FormPaint, then glFinish
//   replay  one clear, the view rotation, the logo's vertices from the captured array
//           (bench/paint/LogoVertices.h), the swap, then glFinish
//
// Google Benchmark does not build with MinGW, so this is a plain console program. It
// alternates batches of --frames paints and --frames replays, --rounds times, taking
// turns at going first, and prints the medians of the per-frame times as
//   paint_ms 3.01
//   replay_ms 2.95
//   ratio 1.02
// Exit code 0 when measured, 1 when the window or its context failed, 2 for bad arguments.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <windows.h>  // only to hand the window its pending messages between steps

#include <GL/gl.h>

#include "app/Logo.h"
#include "bench/paint/ReplayFrame.h"
#include "bench/support/MainForm.h"
#include "bench/support/Median.h"
#include "platform/Application.h"
#include "platform/ExecutablePath.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 480;
constexpr int kWarmUpFrames = 5;

struct Options {
  int frames = 50;
  int rounds = 15;
};

// What the window system has posted (sizing, painting) is handled before measuring,
// as the program's own event loop would.
void HandlePendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PaintFrame() {
  Form1->FormPaint(nullptr);
  glFinish();
}

void ReplayFrame() {
  DrawReplayFrame(Form1->DeviceContext);
  glFinish();
}

// Milliseconds a frame, over one batch.
double BatchMilliseconds(void (*frame)(), int frames) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

bool ReadCount(const char* text, int& count) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 100000) return false;
  count = static_cast<int>(value);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    int* count = name == "--frames" ? &options.frames : name == "--rounds" ? &options.rounds : nullptr;
    if (!count || i + 1 >= argc || !ReadCount(argv[i + 1], *count)) {
      std::fprintf(stderr, "usage: %s [--frames N] [--rounds N]   (N from 1 to 100000)\n", argv[0]);
      return false;
    }
    ++i;
  }
  return true;
}

// The main window at 600 x 480 logical pixels (device pixels at the prefix's LogPixels) with
// the normal projection: the program sets it up on the first resize, as the Linux benchmark does.
void SizeClientArea(int width, int height) {
  Form1->SetClientHeight(height);
  Form1->SetClientWidth(width);
  HandlePendingMessages();
  Form1->FormResize(nullptr);
  HandlePendingMessages();
  ViewAngles = InitialViewAngles;
}

int Measure(const Options& options) {
  const int width = Form1->Scaled(kClientWidth);
  const int height = Form1->Scaled(kClientHeight);
  SizeClientArea(width, height);
  if (Form1->ClientWidth() != width || Form1->ClientHeight() != height) {
    std::fprintf(stderr, "the client area is %d x %d, not %d x %d\n", Form1->ClientWidth(), Form1->ClientHeight(),
                 width, height);
    return 1;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) {
    PaintFrame();
    ReplayFrame();
  }

  // Batches of each in turn, taking turns at going first, so that both see the same
  // machine from moment to moment, whatever else it is doing.
  std::vector<double> paint, replay;
  for (int round = 0; round < options.rounds; ++round) {
    if (round % 2 == 0) {
      paint.push_back(BatchMilliseconds(PaintFrame, options.frames));
      replay.push_back(BatchMilliseconds(ReplayFrame, options.frames));
    } else {
      replay.push_back(BatchMilliseconds(ReplayFrame, options.frames));
      paint.push_back(BatchMilliseconds(PaintFrame, options.frames));
    }
    HandlePendingMessages();
  }
  const double paintMs = Median(paint);
  const double replayMs = Median(replay);
  std::printf("paint_ms %.3f\nreplay_ms %.3f\nratio %.3f\n", paintMs, replayMs, paintMs / replayMs);
  std::printf("frames %d\nrounds %d\nclient %dx%d\n", options.frames, options.rounds, width, height);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;

  TApplication application(ExecutablePath(argv[0]));
  const std::string problem = CreateMainFormWithContext(application);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  Form1->Show();
  HandlePendingMessages();
  if (!Form1->Visible()) {
    std::fprintf(stderr, "the main window was not shown\n");
    return 1;
  }

  try {
    return Measure(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "painting failed: %s\n", error.what());
    return 1;
  }
}
