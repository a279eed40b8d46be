// A PNG file held in memory, read into rows of RGB pixels (a browser's screenshot).
#pragma once

#include <string>

#include "scripts/tools/XScreenshot.h"

// The picture, or an empty one when the bytes are not a PNG.
RgbImage DecodePng(const std::string& bytes);
