/*
 * Turns vector artwork into a 16-colour indexed image. The layer count is checked first, then the
 * drawing is rendered with smooth edges, and each pixel is matched against a palette built from
 * the layers' colours alone, so the same drawing always gives the same entries.
 */
#include "resources/IconPalette.h"

namespace {

// Adding 2 before dividing by 4 rounds to nearest: 255 to 46 at one quarter is (765 + 46 + 2) / 4
// = 203.
IconColour Mixed(const IconColour& a, const IconColour& b, int quarters) {
  const auto mix = [quarters](int from, int to) {
    return static_cast<unsigned char>((from * (4 - quarters) + to * quarters + 2) / 4);
  };
  return IconColour{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

std::vector<IconColour> Palette(const IconDrawing& drawing) {
  std::vector<IconColour> palette(1);
  for (const IconLayer& layer : drawing.layers) palette.push_back(layer.fill);
  for (std::size_t a = 0; a < drawing.layers.size(); ++a)
    for (std::size_t b = a + 1; b < drawing.layers.size(); ++b)
      for (int quarters = 1; quarters <= 3; ++quarters)
        palette.push_back(Mixed(drawing.layers[a].fill, drawing.layers[b].fill, quarters));
  palette.resize(kIndexedIconColours);
  return palette;
}

int Distance(const Rgba& pixel, const IconColour& colour) {
  const int r = pixel.r - colour.r, g = pixel.g - colour.g, b = pixel.b - colour.b;
  return r * r + g * g + b * b;
}

// The first of the nearest, so that the choice never depends on anything but the colours.
unsigned char NearestEntry(const Rgba& pixel, const std::vector<IconColour>& palette, std::size_t used) {
  // Starts at 1 so that a dark opaque pixel can't become the clear entry; `used` keeps the black
  // padding out too.
  std::size_t best = 1;
  for (std::size_t entry = 2; entry < used; ++entry)
    if (Distance(pixel, palette[entry]) < Distance(pixel, palette[best])) best = entry;
  return static_cast<unsigned char>(best);
}

}  // namespace

IndexedIcon IndexedIconOf(const IconDrawing& drawing, int size) {
  const std::size_t layers = drawing.layers.size();
  // Three layers need 1 + 3 + 9 = 13 entries; four would need 23.
  const std::size_t used = 1 + layers + 3 * layers * (layers - 1) / 2;
  if (layers == 0 || used > kIndexedIconColours) return IndexedIcon{};
  const Artwork artwork = RenderedIcon(drawing, size);
  IndexedIcon icon{size, size, Palette(drawing), {}};
  for (const Rgba& pixel : artwork.pixels)
    icon.indices.push_back(pixel.a >= 128 ? NearestEntry(pixel, icon.palette, used) : kClearIndex);
  return icon;
}
