#include "resources/IconArtwork.h"

#include <algorithm>

#include "resources/XpmArtwork.h"

bool DecodeArtwork(const char* const* xpm, std::size_t lineCount, Artwork& artwork, std::string& problem) {
  XpmArtwork indexed;
  if (!DecodeXpm(xpm, lineCount, indexed, problem)) return false;
  artwork.width = indexed.width;
  artwork.height = indexed.height;
  artwork.pixels.clear();
  artwork.pixels.reserve(indexed.pixels.size());
  for (int row = 0; row < indexed.height; ++row)
    for (int column = 0; column < indexed.width; ++column) {
      const XpmColour& colour = indexed.At(column, row);
      artwork.pixels.push_back(colour.transparent ? Rgba{} : Rgba{colour.red, colour.green, colour.blue, 255});
    }
  return true;
}

namespace {

// How much of artwork pixel `source` lies under pixel `target`, measured along one axis in
// units of 1 / (sourceSize * targetSize) of the whole length, so that it stays an integer.
long Overlap(int source, int sourceSize, int target, int targetSize) {
  const long sourceStart = static_cast<long>(source) * targetSize;
  const long targetStart = static_cast<long>(target) * sourceSize;
  const long start = std::max(sourceStart, targetStart);
  const long end = std::min(sourceStart + targetSize, targetStart + sourceSize);
  return std::max(0L, end - start);
}

unsigned char Rounded(long numerator, long denominator) {
  return static_cast<unsigned char>((numerator + denominator / 2) / denominator);
}

}  // namespace

Artwork ScaledArtwork(const Artwork& artwork, int width, int height) {
  Artwork scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  const long area = static_cast<long>(artwork.width) * artwork.height;  // one pixel's area, in overlap units
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Colours weighted by opacity, so that clear pixels give nothing of their colour.
      long alpha = 0, red = 0, green = 0, blue = 0;
      for (int sy = y * artwork.height / height; sy < artwork.height; ++sy) {
        const long rows = Overlap(sy, artwork.height, y, height);
        if (rows == 0) break;
        for (int sx = x * artwork.width / width; sx < artwork.width; ++sx) {
          const long columns = Overlap(sx, artwork.width, x, width);
          if (columns == 0) break;
          const Rgba& pixel = artwork.At(sx, sy);
          const long weight = rows * columns * pixel.a;
          alpha += weight;
          red += weight * pixel.r;
          green += weight * pixel.g;
          blue += weight * pixel.b;
        }
      }
      Rgba& out = scaled.pixels.emplace_back();
      if (alpha == 0) continue;
      out = Rgba{Rounded(red, alpha), Rounded(green, alpha), Rounded(blue, alpha), Rounded(alpha, area)};
    }
  return scaled;
}
