// Time from navigation to the first frame: the web program's page against a page that only
// clears a WebGL canvas, both served on 127.0.0.1 and loaded in the same headless Chromium,
// alternately. The first frame is done when the task that made the page's first WebGL
// clear has ended (a hook put into every new document before its own scripts).
// Given the paint benchmark's page too (bench/web/PaintPage.cpp), also its full paint
// against the replay of the same vertices (bench/web/PaintVsReplay.h).
// Prints "name value" lines for scripts/bench.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/web/PaintVsReplay.h"
#include "tests/web/SiteServer.h"
#include "tests/web/WebPage.h"

namespace {

const char kFirstFrameHook[] = R"js(
(() => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && !context.__firstFrameHooked && /webgl/.test(args[0])) {
      context.__firstFrameHooked = true;
      const clear = context.clear;
      context.clear = function (...how) {
        if (window.__firstFrameDone === undefined) {
          window.__firstFrameDone = null;
          setTimeout(() => { window.__firstFrameDone = performance.now(); });
        }
        return clear.apply(this, how);
      };
    }
    return context;
  };
})();
)js";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds from the navigation's start to the end of the first frame's task.
double FirstFrame(WebPage& page, const std::string& url) {
  page.Open("about:blank");
  page.Browser().Call("Page.navigate", {{"url", url}});
  if (!page.WaitFor("window.__firstFrameDone > 0", std::chrono::seconds(60)))
    throw std::runtime_error("no first frame on " + url);
  return page.Evaluate("window.__firstFrameDone").get<double>();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " SITE-FOLDER [RUNS [PAINT-PAGE-FOLDER]]\n";
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  try {
    SiteServer site(argv[1]);
    SiteServer minimal(VEIROSA_WEB_BENCH_DIR);
    WebPage page;
    page.Browser().Call("Page.addScriptToEvaluateOnNewDocument", {{"source", kFirstFrameHook}});
    page.Browser().Call("Network.setCacheDisabled", {{"cacheDisabled", true}});
    std::vector<double> program, bound;
    FirstFrame(page, site.Address() + "index.html");  // the first start also starts SwiftShader
    for (int i = 0; i < runs; ++i) {
      program.push_back(FirstFrame(page, site.Address() + "index.html"));
      bound.push_back(FirstFrame(page, minimal.Address() + "MinimalPage.html"));
    }
    const double p = Median(program), b = Median(bound);
    std::cout << "first_frame_ms " << p << "\nminimal_first_frame_ms " << b << "\nfirst_frame_ratio " << p / b
              << "\nruns " << runs << "\n";
    if (argc > 3) {
      constexpr int kFramesPerRound = 20;
      SiteServer paintPage(argv[3]);
      const PaintFigures paint = MeasurePaintVsReplay(page, paintPage.Address() + "index.html", runs, kFramesPerRound);
      std::cout << "paint_ms " << paint.paintMs << "\nreplay_ms " << paint.replayMs << "\npaint_ratio "
                << paint.paintMs / paint.replayMs << "\npaint_drawn_pixels " << paint.drawnPixels
                << "\npaint_differing_pixels " << paint.differingPixels << "\npaint_frames_per_round "
                << kFramesPerRound << "\n";
    }
  } catch (const std::exception& failed) {
    std::cerr << "error: " << failed.what() << "\n";
    return 1;
  }
  return 0;
}
