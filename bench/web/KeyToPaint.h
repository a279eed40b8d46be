// Key press to next paint as the browser itself measures it: the durations of its Event
// Timing entries (what Interaction to Next Paint is made of), read from its trace, where
// every press shows and not only those over the entries' 16 ms floor.
#pragma once

#include "tests/web/WebPage.h"

struct KeyToPaintFigures {
  int presses = 0;  // interactions the trace showed
  double p50Ms = 0, p98Ms = 0, maxMs = 0;
  // Of the longest event of each interaction: from the input to the end of the page's
  // handlers, the part the page's own script decides; the rest is the wait for the paint.
  double handlersP50Ms = 0, handlersP98Ms = 0;
};

// Presses X `presses` times at the open page, waiting for its next frame after each, and
// returns the figures of the interactions; throws when the trace showed fewer than pressed.
KeyToPaintFigures MeasureKeyToPaint(WebPage& page, int presses);
