// Build tool: writes the program's icon as the XPM pixmap older desktops and menus read
// from share/pixmaps: the same 32 x 32 image in 16 colours as the Windows icon.
//   veirosa-icon-xpm OUT.xpm
#include <cstdio>
#include <string>

#include "resources/IconPalette.h"
#include "resources/IconTool.h"

namespace {

constexpr const char* kTool = "veirosa-icon-xpm";
// One character per palette entry, ' ' for the clear one.
constexpr char kKeys[kIndexedIconColours + 1] = " .+@#$%&*=-;>,')";

std::string Xpm(const IndexedIcon& icon) {
  std::string xpm = "/* XPM */\nstatic const char* const veirosa_xpm[] = {\n";
  xpm += "\"" + std::to_string(icon.width) + " " + std::to_string(icon.height) + " " +
         std::to_string(kIndexedIconColours) + " 1\",\n";
  for (int entry = 0; entry < kIndexedIconColours; ++entry) {
    char colour[8];
    const IconColour& c = icon.palette[static_cast<std::size_t>(entry)];
    std::snprintf(colour, sizeof colour, "#%02X%02X%02X", c.r, c.g, c.b);
    xpm += std::string("\"") + kKeys[entry] + " c " + (entry == kClearIndex ? "None" : colour) + "\",\n";
  }
  for (int y = 0; y < icon.height; ++y) {
    xpm += "\"";
    for (int x = 0; x < icon.width; ++x) xpm += kKeys[icon.At(x, y)];
    xpm += y + 1 < icon.height ? "\",\n" : "\"};\n";
  }
  return xpm;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) FailIconTool(kTool, "usage: veirosa-icon-xpm OUT.xpm");
  const IndexedIcon icon = IndexedIconOf(EmblemIconDrawing(), kIndexedIconSize);
  if (icon.width == 0) FailIconTool(kTool, "the artwork has too many colours for 16");
  WriteIconFile(kTool, argv[1], Xpm(icon));
  return 0;
}
