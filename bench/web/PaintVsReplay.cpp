/*
 * Drives a loaded page through its two drawing entry points and compares them, first by picture
 * and then by time. The page must report itself ready before the helpers go in, and the pictures
 * must agree before anything is timed, so that both times stand for the same output. Each round
 * then adds one per-frame time to each list, and the medians are returned.
 */
#include "bench/web/PaintVsReplay.h"

#include <stdexcept>
#include <vector>

#include "bench/support/Median.h"

namespace {

// The size in CSS pixels that the page gives its own client area; the two must change together.
constexpr int kWidth = 600;
constexpr int kHeight = 480;
constexpr int kWarmUpFrames = 5;

// Helpers put into the loaded page. Reading a pixel back waits for every draw before it.
const char kPageHelpers[] = R"js(
(() => {
  const gl = document.getElementById('client').getContext('webgl');
  const pixel = new Uint8Array(4);
  const entries = {paint: _veirosa_bench_paint, replay: _veirosa_bench_replay};
  window.__timeFrames = (name, frames) => {
    const entry = entries[name];
    const start = performance.now();
    for (let i = 0; i < frames; ++i) {
      if (entry(1)) throw new Error('no window to draw in');
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    }
    return (performance.now() - start) / frames;
  };
  const picture = (name) => {
    if (entries[name](1)) throw new Error('no window to draw in');
    const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
    gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    return pixels;
  };
  window.__comparePictures = () => {
    const painted = picture('paint'), replayed = picture('replay');
    let differing = 0, drawn = 0;
    for (let i = 0; i < painted.length; i += 4) {
      if (painted[i] !== replayed[i] || painted[i + 1] !== replayed[i + 1] || painted[i + 2] !== replayed[i + 2])
        ++differing;
      if (painted[i] !== 255 || painted[i + 1] !== 255 || painted[i + 2] !== 255) ++drawn;
    }
    return {differing, drawn, width: gl.drawingBufferWidth, height: gl.drawingBufferHeight};
  };
  return true;
})()
)js";

// Gives milliseconds a frame, not for the batch. `entry` is pasted into the script as it stands
// and must be a key of the helpers' `entries`.
double TimeFrames(WebPage& page, const char* entry, int frames) {
  return page.Evaluate(std::string("__timeFrames('") + entry + "', " + std::to_string(frames) + ")").get<double>();
}

}  // namespace

PaintFigures MeasurePaintVsReplay(WebPage& page, const std::string& url, int rounds, int frames, int ratio) {
  page.Open(url);
  if (!page.WaitFor("window.veirosaBenchReady === true", std::chrono::seconds(60)))
    throw std::runtime_error("the paint benchmark's page did not start: " + url);
  // The helpers look up the canvas and the entry points as soon as they run, so they must follow
  // the ready flag, and a newly loaded page needs them again.
  page.Evaluate(kPageHelpers);

  PaintFigures figures;
  const nlohmann::json pictures = page.Evaluate("__comparePictures()");
  // At ratio 2 the buffer must be 1200 x 960; otherwise the times would belong to another number
  // of pixels.
  if (pictures.at("width").get<int>() != kWidth * ratio || pictures.at("height").get<int>() != kHeight * ratio)
    throw std::runtime_error("the drawing buffer is " + pictures.at("width").dump() + " x " +
                             pictures.at("height").dump() + ", not " + std::to_string(kWidth * ratio) + " x " +
                             std::to_string(kHeight * ratio));
  figures.differingPixels = pictures.at("differing").get<long>();
  figures.drawnPixels = pictures.at("drawn").get<long>();
  // Two blank frames would also agree, so a match counts only when something was drawn.
  if (figures.drawnPixels == 0) throw std::runtime_error("the paint drew nothing but the white ground");
  // One pixel differing in red, green or blue is enough to stop; alpha is not compared. Figures
  // that are returned therefore have 0 here.
  if (figures.differingPixels != 0)
    throw std::runtime_error("the replay draws another picture than the paint: " +
                             std::to_string(figures.differingPixels) + " pixels differ");

  // The results of these batches are dropped, so the first frames of either entry stay out of the
  // medians.
  TimeFrames(page, "paint", kWarmUpFrames);
  TimeFrames(page, "replay", kWarmUpFrames);
  // Taking turns at going first, both see the same machine from moment to moment.
  std::vector<double> paint, replay;
  // With 9 rounds the paint goes first in 5 and the replay in 4.
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      paint.push_back(TimeFrames(page, "paint", frames));
      replay.push_back(TimeFrames(page, "replay", frames));
    } else {
      replay.push_back(TimeFrames(page, "replay", frames));
      paint.push_back(TimeFrames(page, "paint", frames));
    }
  }
  figures.paintMs = Median(paint);
  figures.replayMs = Median(replay);
  return figures;
}
