// Saves the whole screen of $DISPLAY as a PNG file: veirosa-screenshot OUT.png
#include <cstdio>

#include "tests/support/GlTestContext.h"
#include "tests/support/XScreenshot.h"

// Captures the root window and closes the display before encoding, as the pixels are already in
// the image. Exits with 2 on wrong usage, 1 when the display, capture or file fails, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 1;
  }
  const RgbImage image = CaptureWindow(display, DefaultRootWindow(display));
  XCloseDisplay(display);
  if (image.rgb.empty() || !WritePng(argv[1], image.rgb, image.width, image.height, false)) {
    std::fprintf(stderr, "%s: could not save %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
