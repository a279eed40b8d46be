// The client area's size a backend last passed on to its form, so that the form hears of
// a resize only when the size really changed (systems report the same size again).
#pragma once

struct ClientSize {
  int width = -1;
  int height = -1;

  // Takes the size reported now; true when it differs from the last one.
  bool Changed(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return false;
    width = newWidth;
    height = newHeight;
    return true;
  }
};
