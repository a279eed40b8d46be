// Writes 8-bit pixels as a PNG file: the icon tool's RGBA artwork and the tests' pictures.
#pragma once

#include <string>

// `channels` is 3 (RGB) or 4 (RGBA); rows of `width` pixels lie one after another, the
// bottom row first when `bottomUp` (as GL reads them), else the top row (as X does).
// False when the file cannot be written; nothing of it is left then.
bool WritePng(const std::string& path, const unsigned char* pixels, int width, int height, int channels,
              bool bottomUp);
