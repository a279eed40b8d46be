// Build tool: writes the program's icon as a PNG for the desktop's icon theme.
//   veirosa-icon-png OUT.png [SIZE]
// SIZE (pixels, square) defaults to the artwork's own 32; larger sizes are the same
// artwork scaled (resources/IconArtwork.h). FLTK decodes XPM colours through the X
// display, which a build does not have, so the artwork is read by our own decoder.
#include <cstdlib>
#include <iterator>
#include <string>

#include "resources/IconArtwork.h"
#include "resources/IconTool.h"
#include "resources/PngWriter.h"
#include "resources/veirosa.xpm"

namespace {

constexpr const char* kTool = "veirosa-icon-png";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) FailIconTool(kTool, "usage: veirosa-icon-png OUT.png [SIZE]");
  Artwork artwork;
  std::string problem;
  if (!DecodeArtwork(veirosa_xpm, std::size(veirosa_xpm), artwork, problem)) FailIconTool(kTool, problem);
  if (argc == 3) {
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || size < 1 || size > 1024)
      FailIconTool(kTool,
                   std::string("the size \"") + argv[2] + "\" is not a whole number of pixels from 1 to 1024");
    artwork = ScaledArtwork(artwork, static_cast<int>(size), static_cast<int>(size));
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(artwork.pixels.data());
  if (!WritePng(argv[1], bytes, artwork.width, artwork.height, 4, false))
    FailIconTool(kTool, std::string("cannot write ") + argv[1]);
  return 0;
}
