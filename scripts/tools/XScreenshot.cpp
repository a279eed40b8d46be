/*
 * Copies a window's pixels from the X server into packed 8-bit red, green, blue triples.
 * CaptureWindow gives the image its size only once both X requests have succeeded, so a failure
 * returns it empty.
 */
#include "scripts/tools/XScreenshot.h"

#include <X11/Xutil.h>

namespace {
// Scales one colour field to 0..255, rounding down. With mask 0xF800 and pixel 0x8410 the shift is
// 11, the value 16 and the maximum 31, giving 131.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  // An empty mask has no set bit for the loop below to stop at.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long max = mask >> shift;
  return static_cast<unsigned>(value * 255 / max);
}
}  // namespace

RgbImage CaptureWindow(Display* display, Window window) {
  RgbImage image;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return image;
  XImage* x = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!x) return image;
  image.width = attributes.width;
  image.height = attributes.height;
  image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  size_t i = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int px = 0; px < image.width; ++px) {
      const unsigned long pixel = XGetPixel(x, px, y);
      image.rgb[i++] = static_cast<unsigned char>(Channel(pixel, x->red_mask));
      image.rgb[i++] = static_cast<unsigned char>(Channel(pixel, x->green_mask));
      image.rgb[i++] = static_cast<unsigned char>(Channel(pixel, x->blue_mask));
    }
  }
  XDestroyImage(x);
  return image;
}
