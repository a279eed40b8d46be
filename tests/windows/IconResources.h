// The icon resources of a Windows program, decoded: the group that names the icon and
// its one paletted image with the transparency mask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GroupIconEntry {
  int width = 0, height = 0, colourCount = 0, planes = 0, bitCount = 0;
  std::uint32_t bytes = 0;
  int id = 0;  // the RT_ICON resource that holds the image
};
bool DecodeGroupIcon(const std::vector<unsigned char>& bytes, std::vector<GroupIconEntry>& entries,
                     std::string& problem);

struct IconPixel {
  unsigned char red = 0, green = 0, blue = 0;
  bool masked = false;  // set in the AND mask: the background shows through
};
struct IconImage {
  int width = 0, height = 0, bitCount = 0, paletteSize = 0;
  std::vector<IconPixel> pixels;  // top row first

  const IconPixel& At(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};
// Paletted images of 1, 4 or 8 bits per pixel.
bool DecodeIconImage(const std::vector<unsigned char>& bytes, IconImage& image, std::string& problem);
