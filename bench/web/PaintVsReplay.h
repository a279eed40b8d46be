// The web program's full paint against the same vertices replayed by the same page
// (bench/web/PaintPage.cpp), in headless Chromium.
#pragma once

#include <string>

#include "tests/web/WebPage.h"

struct PaintFigures {
  double paintMs = 0;   // median of the rounds' milliseconds a frame
  double replayMs = 0;
  long differingPixels = 0;  // between one painted and one replayed frame
  long drawnPixels = 0;      // of the painted frame, not white
};

// Loads the benchmark's page from `url`, checks that both entry points draw the same
// picture at 600 x 480 CSS pixels, `ratio` device pixels each (throws when not), then times `rounds` batches of `frames` frames
// of each, alternately, each frame ended by a one-pixel readPixels so that the GPU's work
// counts.
PaintFigures MeasurePaintVsReplay(WebPage& page, const std::string& url, int rounds, int frames, int ratio);
