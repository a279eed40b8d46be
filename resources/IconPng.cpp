// Build tool: writes the program's icon as a PNG for the desktop's icon theme.
//   veirosa-icon-png OUT.png SIZE
// Each size is drawn from the vector artwork itself (resources/IconArtwork.h), never
// scaled from another size, so that every size has sharp edges.
#include <cstdlib>
#include <string>

#include "resources/IconArtwork.h"
#include "resources/IconTool.h"
#include "resources/PngWriter.h"

namespace {

constexpr const char* kTool = "veirosa-icon-png";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) FailIconTool(kTool, "usage: veirosa-icon-png OUT.png SIZE");
  char* end = nullptr;
  const long size = std::strtol(argv[2], &end, 10);
  if (*argv[2] == '\0' || *end != '\0' || size < 1 || size > 1024)
    FailIconTool(kTool, std::string("the size \"") + argv[2] + "\" is not a whole number of pixels from 1 to 1024");
  const Artwork artwork = RenderedIcon(EmblemIconDrawing(), static_cast<int>(size));
  const auto* bytes = reinterpret_cast<const unsigned char*>(artwork.pixels.data());
  if (!WritePng(argv[1], bytes, artwork.width, artwork.height, 4, false))
    FailIconTool(kTool, std::string("cannot write ") + argv[1]);
  return 0;
}
