// Build tool: writes the program's icon for Windows, the artwork as one 16-colour image
// (4 bits per pixel) with its transparency mask, the format every Windows version shows.
//   veirosa-icon-ico OUT.ico
// The palette holds the artwork's own colours, so the picture is the same pixel for
// pixel as the one the Linux desktop gets. Transparent pixels are black in the colour
// bitmap and set in the mask, which lets the background through.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "resources/IconTool.h"
#include "resources/XpmArtwork.h"
#include "resources/veirosa.xpm"

namespace {

constexpr int kPaletteSize = 16;
constexpr int kTransparentIndex = 0;

constexpr const char* kTool = "veirosa-icon-ico";

class LittleEndian {
 public:
  void U8(unsigned value) { bytes_.push_back(static_cast<unsigned char>(value)); }
  void U16(unsigned value) {
    U8(value & 0xFFu);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFFu);
    U16(value >> 16);
  }
  void Bytes(const std::vector<unsigned char>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  const std::vector<unsigned char>& Data() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::string IconFile(const XpmArtwork& artwork) {
  // Palette entry of each artwork colour; entry 0 stays black for the transparent pixels.
  std::vector<XpmColour> palette(1);
  std::vector<int> entryOf;
  for (const XpmColour& colour : artwork.colours) {
    if (colour.transparent) {
      entryOf.push_back(kTransparentIndex);
    } else {
      entryOf.push_back(static_cast<int>(palette.size()));
      palette.push_back(colour);
    }
  }
  if (palette.size() > kPaletteSize) FailIconTool(kTool, "the artwork has more than 15 opaque colours, too many for 16 colours");
  palette.resize(kPaletteSize);
  if (artwork.width > 256 || artwork.height > 256) FailIconTool(kTool, "an icon is at most 256 x 256 pixels");

  const std::size_t colourRow = RowBytes(artwork.width, 4), maskRow = RowBytes(artwork.width, 1);
  std::vector<unsigned char> colourBits(colourRow * static_cast<std::size_t>(artwork.height));
  std::vector<unsigned char> maskBits(maskRow * static_cast<std::size_t>(artwork.height));
  for (int row = 0; row < artwork.height; ++row) {
    const auto bitmapRow = static_cast<std::size_t>(artwork.height - 1 - row);  // bitmaps lie bottom-up
    for (int column = 0; column < artwork.width; ++column) {
      const unsigned char index = artwork.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(artwork.width) +
                                                 static_cast<std::size_t>(column)];
      const auto x = static_cast<std::size_t>(column);
      // The left pixel of a byte is its high nibble, of the mask its highest bit.
      colourBits[bitmapRow * colourRow + x / 2] |=
          static_cast<unsigned char>(entryOf[index] << (x % 2 == 0 ? 4 : 0));
      if (artwork.colours[index].transparent)
        maskBits[bitmapRow * maskRow + x / 8] |= static_cast<unsigned char>(0x80u >> (x % 8));
    }
  }

  const auto imageBytes = static_cast<std::uint32_t>(40 + 4 * kPaletteSize + colourBits.size() + maskBits.size());
  LittleEndian file;
  // ICONDIR: one image.
  file.U16(0);
  file.U16(1);
  file.U16(1);
  // ICONDIRENTRY: 256 is written as 0.
  file.U8(static_cast<unsigned>(artwork.width) & 0xFFu);
  file.U8(static_cast<unsigned>(artwork.height) & 0xFFu);
  file.U8(kPaletteSize);
  file.U8(0);
  file.U16(1);  // planes
  file.U16(4);  // bits per pixel
  file.U32(imageBytes);
  file.U32(6 + 16);  // the image follows the directory
  // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
  file.U32(40);
  file.U32(static_cast<std::uint32_t>(artwork.width));
  file.U32(static_cast<std::uint32_t>(2 * artwork.height));
  file.U16(1);
  file.U16(4);
  file.U32(0);  // BI_RGB
  file.U32(static_cast<std::uint32_t>(colourBits.size() + maskBits.size()));
  file.U32(0);
  file.U32(0);
  file.U32(kPaletteSize);
  file.U32(0);
  for (const XpmColour& colour : palette) {  // RGBQUAD: blue, green, red, 0
    file.U8(colour.blue);
    file.U8(colour.green);
    file.U8(colour.red);
    file.U8(0);
  }
  file.Bytes(colourBits);
  file.Bytes(maskBits);
  return std::string(file.Data().begin(), file.Data().end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) FailIconTool(kTool, "usage: veirosa-icon-ico OUT.ico");
  XpmArtwork artwork;
  std::string problem;
  if (!DecodeXpm(veirosa_xpm, std::size(veirosa_xpm), artwork, problem)) FailIconTool(kTool, "resources/veirosa.xpm: " + problem);

  WriteIconFile(kTool, argv[1], IconFile(artwork));
  return 0;
}
