// Build tool: writes the program's icon for Windows, one 32 x 32 image in 16 colours
// (4 bits per pixel) with its transparency mask, the format every Windows version shows.
//   veirosa-icon-ico OUT.ico
// The image is the vector artwork drawn at 32 pixels and reduced to 16 colours
// (resources/IconPalette.h). Transparent pixels are black in the colour bitmap and set in
// the mask, which lets the background through.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/IconPalette.h"
#include "resources/IconTool.h"

namespace {

constexpr int kPaletteSize = kIndexedIconColours;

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

std::string IconFile(const IndexedIcon& artwork) {
  const std::size_t colourRow = RowBytes(artwork.width, 4), maskRow = RowBytes(artwork.width, 1);
  std::vector<unsigned char> colourBits(colourRow * static_cast<std::size_t>(artwork.height));
  std::vector<unsigned char> maskBits(maskRow * static_cast<std::size_t>(artwork.height));
  for (int row = 0; row < artwork.height; ++row) {
    const auto bitmapRow = static_cast<std::size_t>(artwork.height - 1 - row);  // bitmaps lie bottom-up
    for (int column = 0; column < artwork.width; ++column) {
      const unsigned char index = artwork.At(column, row);
      const auto x = static_cast<std::size_t>(column);
      // The left pixel of a byte is its high nibble, of the mask its highest bit.
      colourBits[bitmapRow * colourRow + x / 2] |=
          static_cast<unsigned char>(index << (x % 2 == 0 ? 4 : 0));
      if (index == kClearIndex)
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
  for (const IconColour& colour : artwork.palette) {  // RGBQUAD: blue, green, red, 0
    file.U8(colour.b);
    file.U8(colour.g);
    file.U8(colour.r);
    file.U8(0);
  }
  file.Bytes(colourBits);
  file.Bytes(maskBits);
  return std::string(file.Data().begin(), file.Data().end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) FailIconTool(kTool, "usage: veirosa-icon-ico OUT.ico");
  const IndexedIcon icon = IndexedIconOf(EmblemIconDrawing(), kIndexedIconSize);
  if (icon.width == 0) FailIconTool(kTool, "the artwork has too many colours for 16");
  WriteIconFile(kTool, argv[1], IconFile(icon));
  return 0;
}
