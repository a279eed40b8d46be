// The icon's pixels drawn from vector outlines: how much of each pixel a layer covers,
// how layers and overlapping outlines combine, and the 16-colour form.
#include <gtest/gtest.h>

#include <cmath>

#include "resources/IconArtwork.h"
#include "resources/IconPalette.h"

namespace {

constexpr IconColour kRed{255, 0, 0};
constexpr IconColour kBlue{0, 0, 255};

std::vector<IconPoint> Rectangle(double left, double top, double right, double bottom) {
  return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
}

// Edges across and along pixels: a pixel's opacity is the share of it the outline covers.
TEST(RenderedIcon, OpacityIsTheCoveredShareOfEachPixel) {
  const IconDrawing drawing{8, {{kRed, {Rectangle(1.25, 2.5, 5.75, 4)}}}};
  const Artwork icon = RenderedIcon(drawing, 8);
  struct Case {
    int x, y;
    int alpha;
  } const cases[] = {
      {0, 2, 0},    {1, 3, 191},  // three quarters across
      {1, 2, 96},                 // three quarters across, half down (rows of sixteenths: 8 of 16)
      {3, 3, 255},  {5, 3, 191},  {6, 3, 0}, {3, 4, 0}, {3, 2, 128},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(icon.At(c.x, c.y).a, c.alpha, 1) << "at " << c.x << "," << c.y;
    if (c.alpha > 0) {
      EXPECT_EQ(icon.At(c.x, c.y).r, 255) << "colour stays whole at the edge, at " << c.x << "," << c.y;
    }
  }
  EXPECT_EQ(icon.At(0, 0), Rgba{});
}

// A slanted edge: the opacities add up to the outline's area, at any size.
TEST(RenderedIcon, OpacitiesAddUpToTheArea) {
  const IconDrawing drawing{10, {{kRed, {{{1, 1}, {2, 9}, {9, 5.5}}}}}};
  const double area = 0.5 * std::abs((2 - 1) * (5.5 - 1) - (9 - 1) * (9 - 1));
  for (const int size : {10, 17, 64}) {
    const Artwork icon = RenderedIcon(drawing, size);
    double covered = 0;
    for (const Rgba& pixel : icon.pixels) covered += pixel.a / 255.0;
    const double scale = size / drawing.size;
    EXPECT_NEAR(covered, area * scale * scale, 0.01 * area * scale * scale) << size << " pixels";
  }
}

// Outlines of one layer that overlap fill once; a later
// layer covers an earlier one, and a half-covered pixel over another colour mixes them.
TEST(RenderedIcon, OutlinesOfALayerUniteAndLayersLieOverEachOther) {
  const IconDrawing drawing{8, {{kRed, {Rectangle(0, 0, 6, 6), Rectangle(2, 2, 8, 8)}},
                                {kBlue, {Rectangle(3, 3, 4.5, 5)}}}};
  const Artwork icon = RenderedIcon(drawing, 8);
  EXPECT_EQ(icon.At(3, 5), (Rgba{255, 0, 0, 255})) << "overlap of two outlines";
  EXPECT_EQ(icon.At(7, 7), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(icon.At(7, 0), Rgba{});
  EXPECT_EQ(icon.At(3, 3), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(icon.At(4, 3), (Rgba{128, 0, 128, 255})) << "half blue over red";
}

// The 16-colour form: the clear entry first and black, the layers' colours and their
// mixes after it, each pixel the nearest of them or clear where it is less than half covered.
TEST(IndexedIcon, HoldsTheLayersColoursTheirMixesAndClearWhereLessThanHalfCovered) {
  const IconDrawing drawing{8, {{kRed, {Rectangle(1, 1, 7, 7)}}, {kBlue, {Rectangle(3.5, 3, 7, 7)}}}};
  const IndexedIcon icon = IndexedIconOf(drawing, 8);
  ASSERT_EQ(icon.palette.size(), static_cast<std::size_t>(kIndexedIconColours));
  const auto colour = [&](int x, int y) { return icon.palette[icon.At(x, y)]; };
  const auto same = [](const IconColour& a, const IconColour& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  EXPECT_TRUE(same(icon.palette[kClearIndex], IconColour{}));
  EXPECT_EQ(icon.At(0, 0), kClearIndex);
  EXPECT_TRUE(same(colour(2, 2), kRed));
  EXPECT_TRUE(same(colour(5, 5), kBlue));
  EXPECT_TRUE(same(colour(3, 4), (IconColour{128, 0, 128}))) << "half and half: the middle mix";

  const IconDrawing faint{8, {{kRed, {Rectangle(0.6, 0, 8, 8)}}}};
  EXPECT_EQ(IndexedIconOf(faint, 8).At(0, 0), kClearIndex) << "covered 40 %";
  const IconDrawing most{8, {{kRed, {Rectangle(0.4, 0, 8, 8)}}}};
  EXPECT_NE(IndexedIconOf(most, 8).At(0, 0), kClearIndex) << "covered 60 %";

  const IconDrawing four{8, {{kRed, {}}, {kBlue, {}}, {kRed, {}}, {kBlue, {}}}};
  EXPECT_EQ(IndexedIconOf(four, 8).width, 0) << "four layers and their mixes need more than 16 colours";
}

}  // namespace
