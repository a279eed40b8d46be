// The web program's main window for the paint benchmark: the page starts as the program
// does, up to Form1 with its context at a client size of 600 x 480, and then hands the
// driver (FirstFrameBenchmark) two entry points instead of the event loop:
//
//   _veirosa_bench_paint(N)    N frames through the program's paint cycle (FormPaint)
//   _veirosa_bench_replay(N)   N frames of the same vertices, captured from the model at
//                              build time, through the same GL layer: one clear, the view
//                              rotation, the polygons from the array, the swap
//
// Each returns 0, or 1 when there is no window to draw in. window.veirosaBenchReady turns
// true once they can be called; the driver ends and times the frames itself.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "app/Logo.h"
#include "bench/paint/ReplayFrame.h"
#include "bench/support/MainForm.h"
#include "platform/Application.h"
#include "platform/ExecutablePath.h"

namespace {

// Tells the driver that the entry points can be called.
EM_JS(void, AnnounceReady, (), { window.veirosaBenchReady = true; });

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 480;

template <class Frame>
int DrawFrames(int frames, Frame&& frame) {
  if (!Form1 || !Form1->GLReady) return 1;
  for (int i = 0; i < frames; ++i) frame();
  return 0;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int veirosa_bench_paint(int frames) {
  return DrawFrames(frames, [] { Form1->FormPaint(nullptr); });
}

EMSCRIPTEN_KEEPALIVE int veirosa_bench_replay(int frames) {
  return DrawFrames(frames, [] { DrawReplayFrame(Form1->DeviceContext); });
}

}  // extern "C"

int main(int, char** argv) {
  // Kept past main: the entry points draw into its form.
  static TApplication application(ExecutablePath(argv[0]));
  const std::string problem = CreateMainFormWithContext(application);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  Form1->Show();
  // The normal projection for 600 x 480, set up by the program's own resize handler.
  Form1->SetClientHeight(kClientHeight);
  Form1->SetClientWidth(kClientWidth);
  Form1->FormResize(nullptr);
  ViewAngles = InitialViewAngles;
  AnnounceReady();
  return 0;
}
