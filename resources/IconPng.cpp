// Build tool: writes the program's icon as a PNG for the desktop's icon theme.
//   veirosa-icon-png OUT.png
// FLTK decodes XPM colours through the X display, which a build does not have, so this
// reads the artwork's plain form itself: one character per pixel, colours "#RRGGBB" or
// "None". Anything else stops the build instead of giving a wrong picture.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/PngWriter.h"
#include "resources/veirosa.xpm"

namespace {

struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(Rgba) == 4, "a row of pixels is written as it lies in memory");

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "veirosa-icon-png: %s\n", what);
  std::exit(1);
}

// Pixels of the artwork, top row first.
std::vector<Rgba> DecodeArtwork(int& width, int& height) {
  int colours = 0, charsPerPixel = 0;
  if (std::sscanf(veirosa_xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 ||
      charsPerPixel != 1 || width <= 0 || height <= 0 || colours <= 0 || colours > 256)
    Fail("the artwork's header is not \"W H COLOURS 1\"");

  Rgba palette[256];
  bool defined[256] = {};
  for (int i = 1; i <= colours; ++i) {
    const char* line = veirosa_xpm[i];
    const auto key = static_cast<unsigned char>(line[0]);
    unsigned value = 0;
    if (std::strcmp(line + 1, " c None") == 0) {
      palette[key] = Rgba{};
    } else if (std::strlen(line) == 11 && std::sscanf(line + 1, " c #%6x", &value) == 1) {
      palette[key] = Rgba{static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
                          static_cast<unsigned char>(value), 255};
    } else {
      Fail("a colour of the artwork is neither \"#RRGGBB\" nor \"None\"");
    }
    defined[key] = true;
  }

  std::vector<Rgba> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row) {
    const char* line = veirosa_xpm[1 + colours + row];
    if (std::strlen(line) != static_cast<size_t>(width)) Fail("a row of the artwork has the wrong width");
    for (int column = 0; column < width; ++column) {
      const auto key = static_cast<unsigned char>(line[column]);
      if (!defined[key]) Fail("the artwork uses a colour it does not define");
      pixels.push_back(palette[key]);
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) Fail("usage: veirosa-icon-png OUT.png");
  int width = 0, height = 0;
  const std::vector<Rgba> pixels = DecodeArtwork(width, height);
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
  if (!WritePng(argv[1], bytes, width, height, 4, false)) Fail("cannot write the PNG file");
  return 0;
}
