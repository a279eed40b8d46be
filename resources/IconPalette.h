// The icon in 16 colours with a transparency mask, as the Windows icon and the XPM pixmap
// carry it: drawn at its size, then each pixel either clear or one palette colour.
#pragma once

#include <cstddef>
#include <vector>

#include "resources/IconArtwork.h"

constexpr int kIndexedIconColours = 16;
constexpr int kIndexedIconSize = 32;  // the size the Windows icon and the XPM pixmap carry

struct IndexedIcon {
  int width = 0, height = 0;
  std::vector<IconColour> palette;      // kIndexedIconColours entries; entry 0, black, is the clear one
  std::vector<unsigned char> indices;  // top row first

  unsigned char At(int x, int y) const {
    return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

constexpr unsigned char kClearIndex = 0;

// The palette holds the layers' colours and three mixes of every two of them, for the
// pixels where two parts meet. A pixel at least half covered takes the palette colour
// nearest to its own; the others are clear. Fewer than 16 colours are needed, the rest
// of the palette stays black. Empty when the drawing has no layers or too many for 16
// colours (more than three).
IndexedIcon IndexedIconOf(const IconDrawing& drawing, int size);
