#include "resources/IconArtwork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool DecodeArtwork(const char* const* xpm, Artwork& artwork, std::string& problem) {
  int width = 0, height = 0, colours = 0, charsPerPixel = 0;
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 || charsPerPixel != 1 ||
      width <= 0 || height <= 0 || colours <= 0 || colours > 256) {
    problem = "the artwork's header is not \"W H COLOURS 1\"";
    return false;
  }

  Rgba palette[256];
  bool defined[256] = {};
  for (int i = 1; i <= colours; ++i) {
    const char* line = xpm[i];
    const auto key = static_cast<unsigned char>(line[0]);
    unsigned value = 0;
    if (std::strcmp(line + 1, " c None") == 0) {
      palette[key] = Rgba{};
    } else if (std::strlen(line) == 11 && std::sscanf(line + 1, " c #%6x", &value) == 1) {
      palette[key] = Rgba{static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
                          static_cast<unsigned char>(value), 255};
    } else {
      problem = "a colour of the artwork is neither \"#RRGGBB\" nor \"None\"";
      return false;
    }
    defined[key] = true;
  }

  artwork.width = width;
  artwork.height = height;
  artwork.pixels.clear();
  artwork.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row) {
    const char* line = xpm[1 + colours + row];
    if (std::strlen(line) != static_cast<size_t>(width)) {
      problem = "a row of the artwork has the wrong width";
      return false;
    }
    for (int column = 0; column < width; ++column) {
      const auto key = static_cast<unsigned char>(line[column]);
      if (!defined[key]) {
        problem = "the artwork uses a colour it does not define";
        return false;
      }
      artwork.pixels.push_back(palette[key]);
    }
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
