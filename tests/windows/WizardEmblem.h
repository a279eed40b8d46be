// The emblem on the installer's first and last pages as the screen shows it, measured in a
// capture of the wizard's window against the icon's artwork.
#pragma once

#include <gtest/gtest.h>

#include "scripts/tools/XScreenshot.h"

class WizardEmblem {
 public:
  // The emblem as the pages draw it at `dpi`: the icon's artwork dpi / 96 times 128 pixels
  // wide, on white.
  explicit WizardEmblem(int dpi);

  // Whether `picture` holds it, on white: its size and its pixels, with the smooth edges of
  // its drawing and none of the runs of equal pixels that an enlargement of a smaller picture
  // leaves along every edge.
  testing::AssertionResult IsIn(const RgbImage& picture) const;
  // The same for the picture column (the left third, above the buttons) of the page in
  // `wizard`, a capture of the wizard's window.
  testing::AssertionResult IsShownIn(const RgbImage& wizard) const;

 private:
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom just outside
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
  };
  static Box NonWhiteBounds(const RgbImage& image, const Box& within);
  testing::AssertionResult IsWithin(const RgbImage& image, const Box& within) const;

  int dpi_;
  RgbImage artwork_;
  Box drawn_;  // the artwork's pixels that are not white
};
