// Reading what an X server shows, for tests and for the run script's screenshot.
#pragma once

#include <string>
#include <vector>

#include <X11/Xlib.h>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // rows top-down

  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The window's current contents (with its child windows), or an empty image.
RgbImage CaptureWindow(Display* display, Window window);
