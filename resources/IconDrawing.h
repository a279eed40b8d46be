// The program's icon as vector artwork: the emblem of the logo seen from the front, its
// outlines taken from the logo's own table (model/EmblemOutlines.h). Every picture of the
// icon (SVG, theme PNGs, the Windows icon, the window icon) is made from this drawing.
//
// The lettering is left out: at 16 to 48 pixels its letters would be one or two pixels
// high, a grey smear beside the emblem, and the emblem would have to shrink to make room.
#pragma once

#include <vector>

struct IconColour {
  unsigned char r = 0, g = 0, b = 0;
};

struct IconPoint {
  double x = 0, y = 0;  // icon units, y downwards as on screen
};

// Outlines filled together by the nonzero rule. They all turn the same way, so that
// where they overlap they still fill once.
struct IconLayer {
  IconColour fill;
  std::vector<std::vector<IconPoint>> outlines;
};

struct IconDrawing {
  double size = 0;                 // the square the drawing lies in, from (0, 0)
  std::vector<IconLayer> layers;  // painted in this order, each over the ones before
};

// The hub, the rays with the bands that hold the studs, then the studs.
const IconDrawing& EmblemIconDrawing();
