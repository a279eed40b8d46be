// Build tool: writes the program's icon as SVG for the scalable size of the icon theme.
//   veirosa-icon-svg OUT.svg
// The artwork's pixels become squares of one unit: one path per colour, each row's runs of
// that colour merged into one rectangle, edges kept crisp so that it stays pixel art at
// any size.
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "resources/IconArtwork.h"
#include "resources/IconTool.h"
#include "resources/veirosa.xpm"

namespace {

constexpr const char* kTool = "veirosa-icon-svg";

std::string HexColour(const Rgba& pixel) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", pixel.r, pixel.g, pixel.b);
  return text;
}

std::string Svg(const Artwork& artwork) {
  // Colour -> path data; std::map keeps the order, and with it the file, fixed.
  std::map<std::string, std::string> paths;
  for (int y = 0; y < artwork.height; ++y)
    for (int x = 0; x < artwork.width;) {
      const Rgba& pixel = artwork.At(x, y);
      int run = 1;
      while (x + run < artwork.width && artwork.At(x + run, y) == pixel) ++run;
      if (pixel.a == 255)
        paths[HexColour(pixel)] += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(run) +
                                   "v1h-" + std::to_string(run) + "z";
      else if (pixel.a != 0)
        FailIconTool(kTool, "the artwork has a partly clear pixel, which this tool does not draw");
      x += run;
    }

  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << artwork.width << "\" height=\"" << artwork.height
      << "\" viewBox=\"0 0 " << artwork.width << " " << artwork.height << "\" shape-rendering=\"crispEdges\">\n"
      << "<title>Veirosa</title>\n";
  for (const auto& [colour, data] : paths) svg << "<path fill=\"" << colour << "\" d=\"" << data << "\"/>\n";
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) FailIconTool(kTool, "usage: veirosa-icon-svg OUT.svg");
  Artwork artwork;
  std::string problem;
  if (!DecodeArtwork(veirosa_xpm, std::size(veirosa_xpm), artwork, problem)) FailIconTool(kTool, problem);
  WriteIconFile(kTool, argv[1], Svg(artwork));
  return 0;
}
