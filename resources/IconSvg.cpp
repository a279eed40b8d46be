// Build tool: writes the program's icon as SVG for the scalable size of the icon theme.
//   veirosa-icon-svg OUT.svg
// One path per layer of the vector artwork (resources/IconDrawing.h), its outlines as
// subpaths filled by the nonzero rule, in the order they are painted.
#include <cstdio>
#include <sstream>
#include <string>

#include "resources/IconDrawing.h"
#include "resources/IconTool.h"

namespace {

constexpr const char* kTool = "veirosa-icon-svg";

std::string HexColour(const IconColour& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
  return text;
}

// The drawing's coordinates are whole hundredths; written without trailing zeros.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string PathData(const IconLayer& layer) {
  std::string data;
  for (const std::vector<IconPoint>& outline : layer.outlines) {
    char command = 'M';
    for (const IconPoint& point : outline) {
      data += command + Number(point.x) + " " + Number(point.y);
      command = 'L';
    }
    data += "Z";
  }
  return data;
}

std::string Svg(const IconDrawing& drawing) {
  const std::string size = Number(drawing.size);
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size << "\" viewBox=\"0 0 "
      << size << " " << size << "\">\n"
      << "<title>Veirosa</title>\n";
  for (const IconLayer& layer : drawing.layers)
    svg << "<path fill=\"" << HexColour(layer.fill) << "\" fill-rule=\"nonzero\" d=\"" << PathData(layer) << "\"/>\n";
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) FailIconTool(kTool, "usage: veirosa-icon-svg OUT.svg");
  WriteIconFile(kTool, argv[1], Svg(EmblemIconDrawing()));
  return 0;
}
