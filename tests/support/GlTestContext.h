// A window on a test display with a current double-buffered RGBA + depth GLX context,
// for drawing with real Mesa and reading the picture back.
#pragma once

#include <string>
#include <vector>

#include "resources/PngWriter.h"

class GlTestContext {
public:
  GlTestContext(const std::string& display, int width, int height);
  ~GlTestContext();
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // RGB bytes of the back buffer, rows bottom-up as glReadPixels gives them.
  std::vector<unsigned char> ReadPixelsRGB() const;
  void Swap();

  // Native handles, for tests that drive the window system themselves.
  void* NativeDisplay() const { return display_; }
  unsigned long NativeWindow() const { return window_; }

private:
  void* display_ = nullptr;  // Display*
  unsigned long window_ = 0; // Window
  void* context_ = nullptr;  // GLXContext
  int width_;
  int height_;
};

// Writes RGB rows as a PNG file (rows bottom-up as GL reads them, or top-down as X does).
inline bool WritePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height,
                     bool bottomUp = true) {
  return WritePng(path, rgb.data(), width, height, 3, bottomUp);
}
