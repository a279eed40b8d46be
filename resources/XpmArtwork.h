// Decodes the program's artwork from XPM's plain form, as the build's icon tools need it:
// one character per pixel, each colour "#RRGGBB" or "None". Needs no X display.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct XpmColour {
  unsigned char red = 0, green = 0, blue = 0;
  bool transparent = true;
};

struct XpmArtwork {
  int width = 0, height = 0;
  std::vector<XpmColour> colours;     // in the order the artwork defines them
  std::vector<unsigned char> pixels;  // indices into colours, top row first

  const XpmColour& At(int column, int row) const {
    return colours[pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(column)]];
  }
};

// `lines` are the strings of the XPM's array, header first; `lineCount` how many the
// array holds. Anything outside the plain form fails with the reason in `problem`.
bool DecodeXpm(const char* const* lines, std::size_t lineCount, XpmArtwork& artwork, std::string& problem);
