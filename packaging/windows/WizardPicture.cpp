// The picture on the left of the installer's first and last pages, for one desktop scale:
// the emblem drawn from the icon's vector artwork (resources/IconArtwork.h) at that scale's
// own size, with smooth edges, on white.
//   veirosa-wizard-picture OUT.bmp PERCENT
// At 100 % the picture is 164 x 314, the size the wizard's picture control has at 96 DPI,
// with the emblem 128 pixels wide near its top; at other scales every size is that times the
// scale. The installer shows the picture for the desktop's DPI at its own size
// (packaging/windows/veirosa.nsi), so each scale is drawn at its device pixels, never enlarged.
// Writes a 24-bit BMP, which every Windows version loads.
#include <cstdlib>
#include <string>

#include "resources/IconArtwork.h"
#include "resources/IconTool.h"

namespace {

constexpr const char* kTool = "veirosa-wizard-picture";
// At 100 %, in pixels.
constexpr int kWidth = 164, kHeight = 314, kEmblem = 128, kTop = 40;

// A size at 100 % at `percent`, rounded to the nearest pixel.
int Scaled(int size, int percent) { return (size * percent + 50) / 100; }

void Put(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFFu);
}

// A channel of the emblem laid over white by its opacity.
char OverWhite(unsigned char channel, unsigned char alpha) {
  return static_cast<char>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

std::string Bmp(int percent) {
  const int width = Scaled(kWidth, percent), height = Scaled(kHeight, percent);
  const Artwork emblem = RenderedIcon(EmblemIconDrawing(), Scaled(kEmblem, percent));
  const int left = (width - emblem.width) / 2, top = Scaled(kTop, percent);

  const auto row = static_cast<unsigned>((width * 3 + 3) / 4 * 4);
  std::string bmp = "BM";
  Put(bmp, 14 + 40 + row * static_cast<unsigned>(height), 4);
  Put(bmp, 0, 4);
  Put(bmp, 14 + 40, 4);  // where the pixels start
  for (const int field : {40, width, height}) Put(bmp, static_cast<unsigned>(field), 4);
  Put(bmp, 1, 2);   // planes
  Put(bmp, 24, 2);  // bits per pixel
  for (int field = 0; field < 6; ++field) Put(bmp, 0, 4);  // no compression, sizes, palette
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    std::string line(row, '\0');
    for (int x = 0; x < width; ++x) {
      const int u = x - left, v = y - top;
      const bool inside = u >= 0 && u < emblem.width && v >= 0 && v < emblem.height;
      const Rgba pixel = inside ? emblem.At(u, v) : Rgba{};
      char* stored = &line[static_cast<std::size_t>(x) * 3];
      stored[0] = OverWhite(pixel.b, pixel.a);  // blue first
      stored[1] = OverWhite(pixel.g, pixel.a);
      stored[2] = OverWhite(pixel.r, pixel.a);
    }
    bmp += line;
  }
  return bmp;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) FailIconTool(kTool, "usage: veirosa-wizard-picture OUT.bmp PERCENT");
  char* end = nullptr;
  const long percent = std::strtol(argv[2], &end, 10);
  if (*argv[2] == '\0' || *end != '\0' || percent < 100 || percent > 500)
    FailIconTool(kTool, std::string("the scale \"") + argv[2] + "\" is not a whole percentage from 100 to 500");
  WriteIconFile(kTool, argv[1], Bmp(static_cast<int>(percent)));
  return 0;
}
