// Saves the screen of $DISPLAY, or one window of it, as a PNG file:
//   veirosa-screenshot OUT.png [WINDOW-ID]
#include <cstdio>
#include <cstdlib>

#include "resources/PngWriter.h"
#include "scripts/tools/XScreenshot.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUT.png [WINDOW-ID]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 1;
  }
  Window window = DefaultRootWindow(display);
  if (argc == 3) {
    char* end = nullptr;
    // Base 0 takes the number as decimal, as hexadecimal after 0x or as octal after a leading 0:
    // "0x10" and "16" name the same window.
    window = static_cast<Window>(std::strtoul(argv[2], &end, 0));
    // Refuses text without digits, digits followed by anything else ("12ab" stops at "a") and the
    // id 0.
    if (end == argv[2] || *end != '\0' || window == 0) {
      std::fprintf(stderr, "%s: \"%s\" is not a window id\n", argv[0], argv[2]);
      XCloseDisplay(display);
      return 2;
    }
  }
  const RgbImage image = CaptureWindow(display, window);
  XCloseDisplay(display);
  // A failed capture comes back with no pixels and stops the test here, before WritePng is called.
  if (image.rgb.empty() || !WritePng(argv[1], image.rgb.data(), image.width, image.height, 3, false)) {
    std::fprintf(stderr, "%s: could not save %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
