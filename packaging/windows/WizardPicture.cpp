// The picture on the left of the installer's first and last pages (164 x 314, as the
// wizard shows it): the program's icon, as the build made it, four times enlarged on white.
//   veirosa-wizard-picture veirosa.ico wizard.bmp
// Reads the ICO's first image (1, 4 or 8 bits per pixel with its mask, as Windows programs'
// small icons are); writes a 24-bit BMP.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 164, kHeight = 314, kScale = 4, kTop = 40;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "veirosa-wizard-picture: %s\n", what.c_str());
  std::exit(1);
}

unsigned Read(const std::vector<unsigned char>& bytes, size_t at, int size) {
  if (at + static_cast<size_t>(size) > bytes.size()) Fail("the icon file ends too soon");
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
  return value;
}

void Put(std::string& out, unsigned value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

struct Icon {
  int size = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first; masked pixels white
};

Icon FirstImage(const std::vector<unsigned char>& file) {
  if (Read(file, 0, 2) != 0 || Read(file, 2, 2) != 1 || Read(file, 4, 2) < 1) Fail("not an ICO file");
  const size_t image = Read(file, 6 + 12, 4);
  const int width = static_cast<int>(Read(file, image + 4, 4));
  const int height = static_cast<int>(Read(file, image + 8, 4)) / 2;  // colours, then the mask
  const int bits = static_cast<int>(Read(file, image + 14, 2));
  if (width <= 0 || width > 256 || height != width) Fail("the icon's first image is not square");
  if (bits != 1 && bits != 4 && bits != 8) Fail("the icon's first image has no palette");
  const unsigned used = Read(file, image + 32, 4);
  const size_t colours = used ? used : 1u << bits;
  const size_t palette = image + Read(file, image, 4);
  const size_t colourRow = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  const size_t maskRow = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t colourData = palette + 4 * colours;
  const size_t maskData = colourData + colourRow * static_cast<size_t>(height);

  Icon icon{width, std::vector<std::uint32_t>(static_cast<size_t>(width) * width)};
  for (int row = 0; row < height; ++row) {
    const size_t stored = static_cast<size_t>(height - 1 - row);  // bottom row first
    for (int column = 0; column < width; ++column) {
      const size_t bit = static_cast<size_t>(column) * bits;
      const unsigned byte = Read(file, colourData + stored * colourRow + bit / 8, 1);
      const unsigned index = byte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
      const bool masked = Read(file, maskData + stored * maskRow + column / 8, 1) >> (7 - column % 8) & 1;
      if (index >= colours) Fail("a pixel of the icon is beyond its palette");
      const std::uint32_t rgb = Read(file, palette + 4 * index, 3);  // stored blue first
      icon.pixels[static_cast<size_t>(row) * width + column] = masked ? 0xFFFFFF : rgb;
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: veirosa-wizard-picture ICON.ico PICTURE.bmp");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) Fail(std::string("cannot read ") + argv[1]);
  const Icon icon = FirstImage({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  const int side = icon.size * kScale, left = (kWidth - side) / 2;
  if (side > kWidth || kTop + side > kHeight) Fail("the icon is too large for the picture");

  const size_t row = (kWidth * 3 + 3) / 4 * 4;
  std::string bmp = "BM";
  Put(bmp, static_cast<unsigned>(14 + 40 + row * kHeight), 4);
  Put(bmp, 0, 4);
  Put(bmp, 14 + 40, 4);
  for (const unsigned field : {40u, unsigned{kWidth}, unsigned{kHeight}}) Put(bmp, field, 4);
  Put(bmp, 1, 2);   // planes
  Put(bmp, 24, 2);  // bits per pixel
  for (int field = 0; field < 6; ++field) Put(bmp, 0, 4);  // no compression, sizes, palette
  for (int y = kHeight - 1; y >= 0; --y) {  // bottom row first
    std::string line;
    for (int x = 0; x < kWidth; ++x) {
      const int u = (x - left) / kScale, v = (y - kTop) / kScale;
      const bool inside = x >= left && x < left + side && y >= kTop && y < kTop + side;
      const std::uint32_t rgb = inside ? icon.pixels[static_cast<size_t>(v) * icon.size + u] : 0xFFFFFF;
      Put(line, rgb, 3);  // stored blue first
    }
    line.resize(row, '\0');
    bmp += line;
  }
  std::ofstream out(argv[2], std::ios::binary);
  if (!(out << bmp) || !out.flush()) {
    out.close();
    std::remove(argv[2]);
    Fail(std::string("cannot write ") + argv[2]);
  }
  return 0;
}
