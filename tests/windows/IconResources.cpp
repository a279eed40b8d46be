/*
 * Decodes the two kinds of icon resource from raw bytes: the group, which lists the images with
 * their ids, and a single paletted image, which becomes one colour and mask flag per pixel. Both
 * check the exact size against the header before reading further, and on bad input return false
 * with the reason in `problem`. A failed group leaves `entries` untouched, but a failed image may
 * be partly filled.
 */
#include "tests/windows/IconResources.h"

namespace {

// Little-endian: the bytes 0x34 0x12 give 0x1234. The caller makes sure that at + 1 is within the
// bytes.
unsigned Word(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | static_cast<unsigned>(bytes[at + 1]) << 8;
}
std::uint32_t Dword(const std::vector<unsigned char>& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}
// Rows are padded to whole 4-byte units: 48 pixels at 1 bit need 6 bytes and take 8.
std::size_t RowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

}  // namespace

bool DecodeGroupIcon(const std::vector<unsigned char>& bytes, std::vector<GroupIconEntry>& entries,
                     std::string& problem) {
  if (bytes.size() < 6 || Word(bytes, 0) != 0 || Word(bytes, 2) != 1) {
    problem = "no icon group header";
    return false;
  }
  const std::size_t count = Word(bytes, 4);
  // Six header bytes and 14 per entry, so three icons need exactly 48; this keeps the reads in the
  // loop within bounds.
  if (bytes.size() != 6 + 14 * count) {
    problem = "the group of " + std::to_string(count) + " icons has " + std::to_string(bytes.size()) + " bytes";
    return false;
  }
  entries.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 14 * i;
    GroupIconEntry entry;
    // One byte cannot hold 256, so the format writes it as 0.
    entry.width = bytes[at] == 0 ? 256 : bytes[at];
    entry.height = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
    entry.colourCount = bytes[at + 2];
    entry.planes = static_cast<int>(Word(bytes, at + 4));
    entry.bitCount = static_cast<int>(Word(bytes, at + 6));
    entry.bytes = Dword(bytes, at + 8);
    entry.id = static_cast<int>(Word(bytes, at + 12));
    entries.push_back(entry);
  }
  return true;
}

bool DecodeIconImage(const std::vector<unsigned char>& bytes, IconImage& image, std::string& problem) {
  if (bytes.size() < 40 || Dword(bytes, 0) != 40) {
    problem = "the image does not start with a BITMAPINFOHEADER";
    return false;
  }
  const auto width = static_cast<int>(Dword(bytes, 4));
  const auto doubleHeight = static_cast<int>(Dword(bytes, 8));
  const auto bitCount = static_cast<int>(Word(bytes, 14));
  const std::uint32_t compression = Dword(bytes, 16), coloursUsed = Dword(bytes, 32);
  // The header's height covers the colour rows and the mask rows together, so it is even and up to
  // twice 256.
  if (width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512 || doubleHeight % 2 != 0) {
    problem = "the image's size is not that of an icon";
    return false;
  }
  if ((bitCount != 1 && bitCount != 4 && bitCount != 8) || compression != 0) {
    problem = "the image is not paletted (" + std::to_string(bitCount) + " bits per pixel, compression " +
              std::to_string(compression) + ")";
    return false;
  }
  const int height = doubleHeight / 2;
  // Zero colours used stands for the full palette, e.g. 16 at 4 bits.
  const std::size_t paletteSize = coloursUsed != 0 ? coloursUsed : std::size_t{1} << bitCount;
  const std::size_t colourRow = RowBytes(width, bitCount), maskRow = RowBytes(width, 1);
  // For 32 x 32 at 4 bits, the colours start at 40 + 64 = 104, the mask at 104 + 32 * 16 = 616,
  // and the image ends at 616 + 32 * 4 = 744.
  const std::size_t colours = 40 + 4 * paletteSize, mask = colours + colourRow * static_cast<std::size_t>(height);
  if (paletteSize > (std::size_t{1} << bitCount) || bytes.size() != mask + maskRow * static_cast<std::size_t>(height)) {
    problem = "the image has " + std::to_string(bytes.size()) + " bytes, which its header does not account for";
    return false;
  }

  image = IconImage{width, height, bitCount, static_cast<int>(paletteSize), {}};
  for (int row = 0; row < height; ++row) {
    const auto bitmapRow = static_cast<std::size_t>(height - 1 - row);  // bitmaps lie bottom-up
    for (int column = 0; column < width; ++column) {
      const std::size_t bit = static_cast<std::size_t>(column) * static_cast<std::size_t>(bitCount);
      const unsigned byte = bytes[colours + bitmapRow * colourRow + bit / 8];
      // The leftmost pixel sits in the highest bits: at 4 bits, column 0 shifts by 4 and column 1
      // by 0.
      const std::size_t index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
      // A palette may be shorter than the bits allow: with 10 colours, index 12 would read pixel
      // data as a colour.
      if (index >= paletteSize) {
        problem = "a pixel names a colour beyond the palette";
        return false;
      }
      const std::size_t entry = 40 + 4 * index;  // RGBQUAD: blue, green, red
      const auto x = static_cast<std::size_t>(column);
      // One mask bit per pixel, highest bit first, in rows with their own padding.
      const bool masked = (bytes[mask + bitmapRow * maskRow + x / 8] >> (7 - x % 8) & 1) != 0;
      image.pixels.push_back({bytes[entry + 2], bytes[entry + 1], bytes[entry], masked});
    }
  }
  return true;
}
