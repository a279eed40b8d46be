#include "resources/IconDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "math/Pi.h"
#include "model/EmblemOutlines.h"

namespace {

constexpr double kSize = 256;
constexpr double kMargin = 6;  // keeps the outermost edges off the border at every size

// The emblem's colours: a white hub, dark slate rays and warm amber studs, apart in
// brightness as well as in hue so that they stay apart in 16 colours and at 16 pixels.
constexpr IconColour kHubColour{0xFF, 0xFF, 0xFF};
constexpr IconColour kRayColour{0x2E, 0x3A, 0x48};
constexpr IconColour kStudColour{0xE8, 0x8A, 0x1C};

constexpr int kHubSides = 64;

// Coordinates are kept to hundredths, as the SVG file writes them, so that the file and
// the pixels drawn here are the same drawing.
double Hundredths(double value) { return std::round(value * 100) / 100; }

IconDrawing MakeDrawing() {
  const std::vector<EmblemOutline> emblem = EmblemOutlines();
  double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
  for (const EmblemOutline& outline : emblem)
    for (const OutlinePoint& point : outline.Corners) {
      left = std::min(left, point.X);
      right = std::max(right, point.X);
      bottom = std::min(bottom, point.Y);
      top = std::max(top, point.Y);
    }
  const double scale = (kSize - 2 * kMargin) / std::max(right - left, top - bottom);
  const double centreX = (left + right) / 2, centreY = (bottom + top) / 2;
  // Model y points up and the icon's down: flipping y keeps the outlines' turn as it is seen.
  const auto place = [&](double x, double y) {
    return IconPoint{Hundredths(kSize / 2 + (x - centreX) * scale), Hundredths(kSize / 2 - (y - centreY) * scale)};
  };

  IconLayer hub{kHubColour, {{}}}, rays{kRayColour, {}}, studs{kStudColour, {}};
  const double hubRadius = EmblemHubRadius();
  for (int k = 0; k < kHubSides; ++k) {
    const double angle = 2 * kPi * k / kHubSides;
    hub.outlines[0].push_back(place(hubRadius * std::cos(angle), hubRadius * std::sin(angle)));
  }
  for (const EmblemOutline& outline : emblem) {
    std::vector<IconPoint> corners;
    for (const OutlinePoint& point : outline.Corners) corners.push_back(place(point.X, point.Y));
    (outline.Part == EmblemPart::Stud ? studs : rays).outlines.push_back(std::move(corners));
  }
  return IconDrawing{kSize, {hub, rays, studs}};
}

}  // namespace

const IconDrawing& EmblemIconDrawing() {
  static const IconDrawing drawing = MakeDrawing();
  return drawing;
}
