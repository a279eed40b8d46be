/*
 * Rasterises layered outlines into a square image with smoothed edges. For each layer, Coverage
 * runs sample lines through every pixel row, finds where they cross the outlines and has AddSpan
 * total the inside stretches per pixel. RenderedIcon then blends the layers from first to last, so
 * later ones lie on top. Colours stay in doubles until the end, so rounding to bytes happens once
 * and does not build up over the layers.
 */
#include "resources/IconArtwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sample lines per pixel row: coverage is measured in sixteenths down the pixel, but by exact
// length across it.
constexpr int kRowsPerPixel = 16;

struct Crossing {
  double x;
  int winding;  // +1 where an edge goes down, -1 where it goes up
};

// Adds `weight` times the length of [from, to) that lies in each pixel of `row`.
void AddSpan(std::vector<double>& row, double from, double to, double weight) {
  const int width = static_cast<int>(row.size());
  // Clamping lets outlines run past the icon's sides: what lies outside the row adds nothing.
  from = std::clamp(from, 0.0, static_cast<double>(width));
  to = std::clamp(to, 0.0, static_cast<double>(width));
  if (to <= from) return;
  // A span ending on the right border would index one past the row: in 16 pixels, to = 16 gives
  // last = 15.
  const int first = static_cast<int>(from), last = std::min(static_cast<int>(to), width - 1);
  if (first == last) {
    row[static_cast<std::size_t>(first)] += (to - from) * weight;
    return;
  }
  // A span from 1.25 to 3.5 adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3, each times the
  // weight.
  row[static_cast<std::size_t>(first)] += (first + 1 - from) * weight;
  for (int x = first + 1; x < last; ++x) row[static_cast<std::size_t>(x)] += weight;
  row[static_cast<std::size_t>(last)] += (to - last) * weight;
}

// How much of each pixel the layer's outlines cover, 0 to 1, top row first.
std::vector<double> Coverage(const IconLayer& layer, double scale, int size) {
  std::vector<double> coverage(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  std::vector<double> row(static_cast<std::size_t>(size));
  std::vector<Crossing> crossings;
  for (int y = 0; y < size; ++y) {
    std::fill(row.begin(), row.end(), 0.0);
    for (int sub = 0; sub < kRowsPerPixel; ++sub) {
      // Lines pass through the middle of each sixteenth: in row 0 at 0.03125, 0.09375 and so on.
      const double lineY = y + (sub + 0.5) / kRowsPerPixel;
      crossings.clear();
      for (const std::vector<IconPoint>& outline : layer.outlines)
        for (std::size_t a = 0; a < outline.size(); ++a) {
          const IconPoint& from = outline[a];
          const IconPoint& to = outline[(a + 1) % outline.size()];
          const double y0 = from.y * scale, y1 = to.y * scale;
          // Half-open in y, so that a line through a corner counts each edge once.
          if ((y0 <= lineY) == (y1 <= lineY)) continue;
          // The ends lie on different sides of the line here, so the divisor cannot be 0.
          const double t = (lineY - y0) / (y1 - y0);
          crossings.push_back({(from.x + t * (to.x - from.x)) * scale, y1 > y0 ? 1 : -1});
        }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        // Nonzero winding: an inner outline running the opposite way brings the sum back to 0 and
        // cuts a hole, while one running the same way stays filled.
        winding += crossings[i].winding;
        if (winding != 0) AddSpan(row, crossings[i].x, crossings[i + 1].x, 1.0 / kRowsPerPixel);
      }
    }
    for (int x = 0; x < size; ++x)
      coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
          std::min(1.0, row[static_cast<std::size_t>(x)]);
  }
  return coverage;
}

unsigned char Byte(double value) { return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0))); }

}  // namespace

Artwork RenderedIcon(const IconDrawing& drawing, int size) {
  const std::size_t count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  // Premultiplied colour and opacity, each 0 to 1, laid over each other as "source over".
  std::vector<double> red(count), green(count), blue(count), alpha(count);
  const double scale = size / drawing.size;
  for (const IconLayer& layer : drawing.layers) {
    const std::vector<double> cover = Coverage(layer, scale, size);
    for (std::size_t i = 0; i < count; ++i) {
      const double keep = 1 - cover[i];
      red[i] = layer.fill.r / 255.0 * cover[i] + red[i] * keep;
      green[i] = layer.fill.g / 255.0 * cover[i] + green[i] * keep;
      blue[i] = layer.fill.b / 255.0 * cover[i] + blue[i] * keep;
      alpha[i] = cover[i] + alpha[i] * keep;
    }
  }
  Artwork artwork{size, size, std::vector<Rgba>(count)};
  for (std::size_t i = 0; i < count; ++i) {
    // Opacity that rounds to 0 is skipped, which also keeps the divisions below from dividing by
    // 0.
    if (Byte(alpha[i] * 255) == 0) continue;  // clear pixels are all zero
    // Dividing by alpha undoes the premultiplying: full red over half a pixel holds 0.5 in both,
    // giving red 255 at opacity 128.
    artwork.pixels[i] = Rgba{Byte(red[i] / alpha[i] * 255), Byte(green[i] / alpha[i] * 255),
                             Byte(blue[i] / alpha[i] * 255), Byte(alpha[i] * 255)};
  }
  return artwork;
}
