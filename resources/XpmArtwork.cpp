/*
 * Parses an XPM string array in one pass: header, colour lines, then pixel rows. The header's
 * counts are checked against the array's length before any further line is read, and the colour
 * lines fill a table from character to colour index that the rows are then looked up in. The first
 * fault ends the decoding with a message.
 */
#include "resources/XpmArtwork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "None", after "<key> c ".
bool ParseColour(const char* text, XpmColour& colour) {
  if (std::strcmp(text, "None") == 0) {
    colour = XpmColour{};
    return true;
  }
  // The length test makes the six digit reads below stay inside the string.
  if (text[0] != '#' || std::strlen(text) != 7) return false;
  unsigned char channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<unsigned char>(high * 16 + low);
  }
  colour = XpmColour{channels[0], channels[1], channels[2], false};
  return true;
}

std::string Quoted(const char* line) { return std::string("\"") + line + "\""; }

}  // namespace

bool DecodeXpm(const char* const* lines, std::size_t lineCount, XpmArtwork& artwork, std::string& problem) {
  int width = 0, height = 0, colours = 0, charsPerPixel = 0;
  char extra = 0;
  // Exactly 4 conversions must succeed: `extra` catches trailing text, so "32 32 16 1 x" gives 5
  // and is refused, while trailing blanks pass.
  if (lineCount == 0 || lines[0] == nullptr ||
      std::sscanf(lines[0], "%d %d %d %d %c", &width, &height, &colours, &charsPerPixel, &extra) != 4 ||
      width <= 0 || height <= 0 || colours <= 0) {
    problem = "the header is not \"WIDTH HEIGHT COLOURS 1\"";
    return false;
  }
  // Pixels are stored as unsigned char, so 256 colours is the most an index can tell apart.
  if (charsPerPixel != 1 || colours > 256) {
    problem = "only one character per pixel and at most 256 colours are supported";
    return false;
  }
  const std::size_t expected = 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(height);
  if (lineCount != expected) {
    problem = "the header announces " + std::to_string(expected) + " lines, the artwork has " +
              std::to_string(lineCount);
    return false;
  }

  XpmArtwork decoded;
  decoded.width = width;
  decoded.height = height;
  int indexOfKey[256];
  std::fill(std::begin(indexOfKey), std::end(indexOfKey), -1);
  for (int i = 0; i < colours; ++i) {
    const char* line = lines[1 + i];
    XpmColour colour;
    // The order matters: the empty line is ruled out before line + 1 is read, and line + 4 is
    // reached only once " c " has matched.
    if (line[0] == '\0' || std::strncmp(line + 1, " c ", 3) != 0 || !ParseColour(line + 4, colour)) {
      problem = "the colour " + Quoted(line) + " is neither \"#RRGGBB\" nor \"None\"";
      return false;
    }
    // A plain char may be negative above 127, which would index before the table.
    const auto key = static_cast<unsigned char>(line[0]);
    if (indexOfKey[key] >= 0) {
      problem = "the colour " + Quoted(line) + " defines its character a second time";
      return false;
    }
    indexOfKey[key] = i;
    decoded.colours.push_back(colour);
  }

  decoded.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    const char* line = lines[1 + colours + row];
    if (std::strlen(line) != static_cast<std::size_t>(width)) {
      problem = "row " + std::to_string(row + 1) + " is not " + std::to_string(width) + " pixels wide";
      return false;
    }
    for (int column = 0; column < width; ++column) {
      const int index = indexOfKey[static_cast<unsigned char>(line[column])];
      if (index < 0) {
        problem = "row " + std::to_string(row + 1) + " uses the character '" + line[column] +
                  "', which names no colour";
        return false;
      }
      decoded.pixels.push_back(static_cast<unsigned char>(index));
    }
  }
  // The caller's artwork is replaced only here, so a failed decode leaves it as it was.
  artwork = std::move(decoded);
  return true;
}
