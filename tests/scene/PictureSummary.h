// What a picture of the logo holds: white background, and which greys the logo has
// and where.
#pragma once

#include <cstddef>
#include <map>

#include "scripts/tools/XScreenshot.h"

struct PictureSummary {
  std::size_t ink = 0;       // pixels other than white
  std::size_t coloured = 0;  // ink whose red, green and blue differ
  std::map<int, std::size_t> greys;  // level -> pixels, ink only
  // Bounding box of the ink, in pixel columns and rows (rows counted from the top).
  int left = 0, right = -1, top = 0, bottom = -1;

  // The one grey of the whole logo, or -1 when there is no ink or more than one grey.
  int UniformGrey() const;
};

PictureSummary Summarise(const RgbImage& picture);

bool IsWhite(const RgbImage& picture, int column, int row);

// Pixels that differ at all, in any channel by any amount, between two pictures of the
// same size.
std::size_t UnequalPixels(const RgbImage& a, const RgbImage& b);
