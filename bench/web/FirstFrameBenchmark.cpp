// The web program against a minimal page that draws the same picture (bench/web/
// MinimalLogoPage.h), both served on 127.0.0.1 and loaded in the same headless Chromium:
//   - time from navigation to the first frame, alternately; the first frame is done when
//     the task that drew the page's first logo pixels (its first WebGL drawArrays) has ended
//     (a hook put into every new document before its own scripts). The program is timed at a first visit (its origin's
//     service worker and kept files removed before each load, as the minimal page has
//     neither) and, reported beside it, at a repeat visit answered by its worker;
//   - key press to next paint, from the browser's own Event Timing (bench/web/KeyToPaint.h).
// Given the paint benchmark's page too (bench/web/PaintPage.cpp), also its full paint
// against the replay of the same vertices (bench/web/PaintVsReplay.h), at one and at two
// device pixels per CSS pixel. Given Lighthouse's script (bench/web/lighthouse/audit.mjs),
// also the browser's audit of both pages as served, whose lines it prints as they come.
// Prints "name value" lines for scripts/bench.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/support/Median.h"
#include "bench/web/KeyToPaint.h"
#include "bench/web/MinimalLogoPage.h"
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
      const draw = context.drawArrays;
      context.drawArrays = function (...how) {
        if (window.__firstFrameDone === undefined) {
          window.__firstFrameDone = null;
          setTimeout(() => { window.__firstFrameDone = performance.now(); });
        }
        return draw.apply(this, how);
      };
    }
    return context;
  };
})();
)js";

// Milliseconds from the navigation's start to the end of the first frame's task.
double FirstFrame(WebPage& page, const std::string& url) {
  page.Open("about:blank");
  page.Browser().Call("Page.navigate", {{"url", url}});
  if (!page.WaitFor("window.__firstFrameDone > 0", std::chrono::seconds(60)))
    throw std::runtime_error("no first frame on " + url);
  return page.Evaluate("window.__firstFrameDone").get<double>();
}

// The same at a first visit: what the origin's worker kept is removed before the load.
double FirstVisitFrame(WebPage& page, const std::string& origin, const std::string& url) {
  page.Browser().Call("Storage.clearDataForOrigin",
                      {{"origin", origin}, {"storageTypes", "service_workers,cache_storage"}});
  return FirstFrame(page, url);
}

// The program's viewport once its page has laid itself out, in CSS pixels at one device
// pixel each.
std::array<int, 4> ProgramViewport(WebPage& page) {
  page.Evaluate("new Promise((done) => setTimeout(done, 1000))");
  return page.Evaluate("Array.from((c => c.getParameter(c.VIEWPORT))("
                       "document.getElementById('client').getContext('webgl')))")
      .get<std::array<int, 4>>();
}

// The program's panel as the page shows it once started, and its style: the minimal page
// puts the same markup around its canvas, without the program.
PanelMarkup ProgramPanel(WebPage& page) {
  return {page.Evaluate("document.querySelector('style').textContent").get<std::string>(),
          page.Evaluate("document.getElementById('desk').outerHTML").get<std::string>()};
}

void PrintKeyToPaint(const char* name, const KeyToPaintFigures& f) {
  std::cout << name << "_key_p50_ms " << f.p50Ms << "\n" << name << "_key_p98_ms " << f.p98Ms << "\n" << name
            << "_key_max_ms " << f.maxMs << "\n" << name << "_key_presses " << f.presses << "\n"
            << name << "_key_handlers_p50_ms " << f.handlersP50Ms << "\n" << name << "_key_handlers_p98_ms "
            << f.handlersP98Ms << "\n";
}

void PrintPaint(const std::string& suffix, const PaintFigures& paint) {
  std::cout << "paint_ms" << suffix << " " << paint.paintMs << "\nreplay_ms" << suffix << " " << paint.replayMs
            << "\npaint_ratio" << suffix << " " << paint.paintMs / paint.replayMs << "\npaint_drawn_pixels" << suffix
            << " " << paint.drawnPixels << "\npaint_differing_pixels" << suffix << " " << paint.differingPixels << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " SITE-FOLDER [RUNS [PAINT-PAGE-FOLDER [PRESSES [LIGHTHOUSE-SCRIPT]]]]\n";
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  const int presses = argc > 4 ? std::max(1, std::atoi(argv[4])) : 500;
  try {
    SiteServer site(argv[1]);
    const std::string programUrl = site.Address() + "index.html";
    const std::string origin = site.Address().substr(0, site.Address().size() - 1);
    WebPage page;
    page.Browser().Call("Page.addScriptToEvaluateOnNewDocument", {{"source", kFirstFrameHook}});
    page.Browser().Call("Network.setCacheDisabled", {{"cacheDisabled", true}});
    std::vector<double> program, repeat, bound;
    FirstFrame(page, programUrl);  // the first start also starts SwiftShader
    const MinimalLogoPage minimal(ProgramViewport(page), ProgramPanel(page));
    FirstFrame(page, minimal.Url());
    for (int i = 0; i < runs; ++i) {
      program.push_back(FirstVisitFrame(page, origin, programUrl));
      bound.push_back(FirstFrame(page, minimal.Url()));
      repeat.push_back(FirstFrame(page, programUrl));
    }
    const double p = Median(program), b = Median(bound);
    std::cout << "first_frame_ms " << p << "\nminimal_first_frame_ms " << b << "\nfirst_frame_ratio " << p / b
              << "\nrepeat_first_frame_ms " << Median(repeat) << "\nruns " << runs << "\n";

    FirstFrame(page, programUrl);
    const KeyToPaintFigures programKeys = MeasureKeyToPaint(page, presses);
    FirstFrame(page, minimal.Url());
    const KeyToPaintFigures minimalKeys = MeasureKeyToPaint(page, presses);
    PrintKeyToPaint("program", programKeys);
    PrintKeyToPaint("minimal", minimalKeys);
    std::cout << "key_p98_ratio " << programKeys.p98Ms / minimalKeys.p98Ms << "\n";

    if (argc > 3) {
      constexpr int kFramesPerRound = 20;
      SiteServer paintPage(argv[3]);
      PrintPaint("", MeasurePaintVsReplay(page, paintPage.Address() + "index.html", runs, kFramesPerRound, 1));
      page.SetDevicePixelRatio(2);
      PrintPaint("_ratio2", MeasurePaintVsReplay(page, paintPage.Address() + "index.html", runs, kFramesPerRound, 2));
      page.SetDevicePixelRatio(1);
      std::cout << "paint_frames_per_round " << kFramesPerRound << "\n";
    }
    if (argc > 5) {
      std::cout.flush();
      const std::string command = "node '" + std::string(argv[5]) + "' program=" + programUrl + " minimal=" + minimal.Url();
      if (std::system(command.c_str()) != 0) throw std::runtime_error("Lighthouse failed: " + command);
    }
  } catch (const std::exception& failed) {
    std::cerr << "error: " << failed.what() << "\n";
    return 1;
  }
  return 0;
}
