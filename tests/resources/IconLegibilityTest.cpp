// The program's own icon in 16 colours, as the Windows program carries it, looked at the
// way Windows shows it in a title bar and task bar: halved to 16 x 16. The emblem must
// still read there: the white hub one blob ringed by the rays, and the three studs three
// blobs of their own colour, apart from each other and from the hub.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "resources/IconPalette.h"

namespace {

enum Part { kClear, kHub, kRay, kStud };
constexpr char kPartKeys[] = ".hr*";

// The layers of the emblem's drawing, in painting order.
constexpr std::size_t kHubLayer = 0, kRayLayer = 1, kStudLayer = 2;

struct Classified {
  int size = 0;
  std::vector<Part> parts;  // top row first
  Part At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size || y >= size) return kClear;
    return parts[static_cast<std::size_t>(y * size + x)];
  }
  std::string Picture() const {
    std::ostringstream out;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) out << kPartKeys[At(x, y)];
      out << "\n";
    }
    return out.str();
  }
};

// Each 2 x 2 block of the icon made one pixel (the mean of its visible colours, weighted
// as they cover the block), then named after the part whose colour is nearest, or clear
// where less than half the block shows anything.
Classified HalvedAndClassified(const IndexedIcon& icon, const IconDrawing& drawing) {
  Classified halved{icon.width / 2, {}};
  for (int y = 0; y < halved.size; ++y)
    for (int x = 0; x < halved.size; ++x) {
      double r = 0, g = 0, b = 0;
      int shown = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const unsigned char index = icon.At(2 * x + dx, 2 * y + dy);
          if (index == kClearIndex) continue;
          const IconColour& colour = icon.palette[index];
          r += colour.r;
          g += colour.g;
          b += colour.b;
          ++shown;
        }
      if (shown < 2) {
        halved.parts.push_back(kClear);
        continue;
      }
      Part nearest = kClear;
      double best = 1e9;
      for (const auto& [part, layer] : {std::pair{kHub, kHubLayer}, {kRay, kRayLayer}, {kStud, kStudLayer}}) {
        const IconColour& fill = drawing.layers[layer].fill;
        const double distance = std::pow(r / shown - fill.r, 2) + std::pow(g / shown - fill.g, 2) +
                                std::pow(b / shown - fill.b, 2);
        if (distance < best) {
          best = distance;
          nearest = part;
        }
      }
      halved.parts.push_back(nearest);
    }
  return halved;
}

// The pixels of `part` in 8-connected blobs, as lists of pixel positions.
std::vector<std::vector<std::pair<int, int>>> Blobs(const Classified& picture, Part part) {
  std::vector<std::vector<std::pair<int, int>>> blobs;
  std::vector<bool> seen(picture.parts.size());
  for (int y = 0; y < picture.size; ++y)
    for (int x = 0; x < picture.size; ++x) {
      if (picture.At(x, y) != part || seen[static_cast<std::size_t>(y * picture.size + x)]) continue;
      std::vector<std::pair<int, int>> blob, open{{x, y}};
      seen[static_cast<std::size_t>(y * picture.size + x)] = true;
      while (!open.empty()) {
        const auto [px, py] = open.back();
        open.pop_back();
        blob.push_back({px, py});
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (picture.At(nx, ny) != part || seen[static_cast<std::size_t>(ny * picture.size + nx)]) continue;
            seen[static_cast<std::size_t>(ny * picture.size + nx)] = true;
            open.push_back({nx, ny});
          }
      }
      blobs.push_back(blob);
    }
  return blobs;
}

// Where an outline's corners centre, in pixels of an icon of `size`.
std::pair<double, double> CentreInPixels(const std::vector<IconPoint>& outline, double drawingSize, int size) {
  double x = 0, y = 0;
  for (const IconPoint& point : outline) {
    x += point.x;
    y += point.y;
  }
  const double scale = size / drawingSize / static_cast<double>(outline.size());
  return {x * scale, y * scale};
}

bool Touches(const Classified& picture, const std::vector<std::pair<int, int>>& blob, Part other) {
  for (const auto& [x, y] : blob)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (picture.At(x + dx, y + dy) == other) return true;
  return false;
}

TEST(IconLegibility, AtHalfSizeTheHubIsOneRingedBlobAndTheStudsThreeBlobsWhereTheStudsAre) {
  const IconDrawing& drawing = EmblemIconDrawing();
  ASSERT_EQ(drawing.layers.size(), 3u);
  const IndexedIcon icon = IndexedIconOf(drawing, kIndexedIconSize);
  ASSERT_EQ(icon.width, 32);
  const Classified halved = HalvedAndClassified(icon, drawing);
  SCOPED_TRACE("the icon at 16 x 16 (h hub, r rays, * studs):\n" + halved.Picture());

  const auto studs = Blobs(halved, kStud);
  ASSERT_EQ(studs.size(), 3u);
  const auto& studOutlines = drawing.layers[kStudLayer].outlines;
  ASSERT_EQ(studOutlines.size(), 3u);
  for (const auto& outline : studOutlines) {
    const auto [cx, cy] = CentreInPixels(outline, drawing.size, halved.size);
    int blobsNear = 0;
    for (const auto& blob : studs) {
      bool near = false;
      for (const auto& [x, y] : blob) near = near || std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= 1.0;
      blobsNear += near;
    }
    EXPECT_EQ(blobsNear, 1) << "stud centred at " << cx << "," << cy;
  }
  for (const auto& blob : studs) EXPECT_FALSE(Touches(halved, blob, kHub)) << "a stud runs into the hub";

  const auto hubs = Blobs(halved, kHub);
  ASSERT_EQ(hubs.size(), 1u);
  EXPECT_GE(hubs[0].size(), 4u) << "the hub is more than a speck";
  const auto [hx, hy] = CentreInPixels(drawing.layers[kHubLayer].outlines[0], drawing.size, halved.size);
  EXPECT_EQ(halved.At(static_cast<int>(hx), static_cast<int>(hy)), kHub);
  EXPECT_FALSE(Touches(halved, hubs[0], kClear)) << "the rays ring the hub";
}

// The full 32 x 32 picture: there the studs are apart from the rays' bands as well.
TEST(IconLegibility, AtFullSizeEachStudIsItsOwnBlob) {
  const IconDrawing& drawing = EmblemIconDrawing();
  const IndexedIcon icon = IndexedIconOf(drawing, kIndexedIconSize);
  Classified full{32, {}};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const IconColour& colour = icon.palette[icon.At(x, y)];
      const auto is = [&](std::size_t layer) {
        const IconColour& fill = drawing.layers[layer].fill;
        return colour.r == fill.r && colour.g == fill.g && colour.b == fill.b;
      };
      full.parts.push_back(icon.At(x, y) == kClearIndex ? kClear
                           : is(kStudLayer)             ? kStud
                           : is(kHubLayer)              ? kHub
                                                        : kRay);
    }
  SCOPED_TRACE("the icon (h hub, r rays and mixes, * studs):\n" + full.Picture());
  const auto studs = Blobs(full, kStud);
  ASSERT_EQ(studs.size(), 3u);
  for (const auto& blob : studs) EXPECT_GE(blob.size(), 3u) << "a stud is more than a dot";
}

}  // namespace
