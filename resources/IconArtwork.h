// The program's icon artwork (resources/veirosa.xpm) as RGBA pixels, for the build tools
// that write it in the desktop's formats.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(Rgba) == 4, "a row of pixels is written as it lies in memory");
inline bool operator==(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Artwork {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // top row first

  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Reads the artwork's plain XPM form (resources/XpmArtwork.h), `lineCount` strings, with
// "None" as transparent. False, with `problem` saying why, for anything else: a wrong
// picture must stop the build.
bool DecodeArtwork(const char* const* xpm, std::size_t lineCount, Artwork& artwork, std::string& problem);

// The artwork at another size. Each pixel is the mean of the artwork it covers, weighted by
// area and by opacity, so a whole multiple repeats every pixel exactly and 1.5 times
// blends only where two artwork pixels share a pixel.
Artwork ScaledArtwork(const Artwork& artwork, int width, int height);
