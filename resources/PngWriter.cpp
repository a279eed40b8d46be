#include "resources/PngWriter.h"

#include <cstdio>

#include <png.h>

namespace {

// False when libpng fails; it reports through a long jump, so nothing here owns resources
// that the jump would skip.
bool Encode(FILE* file, const unsigned char* pixels, int width, int height, int channels, bool bottomUp) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // zlib's smallest: the icons ship, and the site's are counted in its weight.
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
  for (int i = 0; i < height; ++i) {
    const int row = bottomUp ? height - 1 - i : i;
    png_write_row(png, pixels + static_cast<size_t>(row) * stride);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const unsigned char* pixels, int width, int height, int channels,
              bool bottomUp) {
  if (channels != 3 && channels != 4) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool encoded = Encode(file, pixels, width, height, channels, bottomUp);
  if (std::fclose(file) != 0 || !encoded) {
    std::remove(path.c_str());  // a build step would take a half file as up to date
    return false;
  }
  return true;
}
