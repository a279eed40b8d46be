// The icon theme's icons in the package: every size the desktops ask for, each drawn from
// the scalable icon at that size with smooth edges, none enlarged from a smaller one.
// librsvg, which the desktops use for SVG icons, is the independent judge of what the
// scalable icon looks like at each size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "tests/package/PackageFiles.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string IconPath(int size) {
  return "usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/veirosa.png";
}

RgbaImage ThemeIcon(int size) { return ReadPngRgba(UnpackedPackage().File(IconPath(size))); }

// The packaged scalable icon drawn by librsvg at `size` x `size`; empty without rsvg-convert.
RgbaImage ScalableIconAt(int size) {
  const std::string rendered = UnpackedPackage().File("rendered-" + std::to_string(size) + ".png");
  const CommandResult render =
      RunCommand("rsvg-convert -w " + std::to_string(size) + " -h " + std::to_string(size) + " -o " +
                 Quoted(rendered) + " " + Quoted(UnpackedPackage().File("usr/share/icons/hicolor/scalable/apps/veirosa.svg")) +
                 " 2>&1");
  EXPECT_EQ(render.status, 0) << render.output;
  return ReadPngRgba(rendered);
}

// How far two pictures of one size lie apart: the mean over all pixels and channels of the
// difference of their premultiplied values (0 to 255), so that the colour of an all but
// clear pixel counts for as little as it shows.
double MeanDifference(const RgbaImage& a, const RgbaImage& b) {
  double total = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned char* p = a.At(x, y);
      const unsigned char* q = b.At(x, y);
      for (int channel = 0; channel < 4; ++channel) {
        const double pa = channel == 3 ? p[3] : p[channel] * p[3] / 255.0;
        const double qa = channel == 3 ? q[3] : q[channel] * q[3] / 255.0;
        total += std::abs(pa - qa);
      }
    }
  return total / (4.0 * a.width * a.height);
}

// `image` enlarged to twice its size, each pixel repeated as a 2 x 2 block.
RgbaImage Doubled(const RgbaImage& image) {
  RgbaImage doubled{2 * image.width, 2 * image.height, {}};
  for (int y = 0; y < doubled.height; ++y)
    for (int x = 0; x < doubled.width; ++x) {
      const unsigned char* pixel = image.At(x / 2, y / 2);
      doubled.rgba.insert(doubled.rgba.end(), pixel, pixel + 4);
    }
  return doubled;
}

// Two drawings of the same outlines by different rasterisers differ only in how their
// edges' coverage rounds (measured: 0.04 at 256 to 0.28 at 16 pixels); an enlarged
// picture differs along every edge by up to half a pixel (measured: 2.6 for 128 doubled
// to 13 for 16 doubled), many times more than its own size's drawing does.
constexpr double kSameDrawing = 0.5;
constexpr double kEnlarged = 1.5;
constexpr double kEnlargedOverOwn = 10;

class ThemeIconSize : public testing::TestWithParam<int> {};

TEST_P(ThemeIconSize, IsThePngOfItsSizeDrawnFromTheScalableIconWithSmoothEdges) {
  const int size = GetParam();
  const RgbaImage icon = ThemeIcon(size);
  ASSERT_EQ(icon.width, size) << IconPath(size);
  ASSERT_EQ(icon.height, size) << IconPath(size);
  int partial = 0, clear = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      partial += icon.At(x, y)[3] != 0 && icon.At(x, y)[3] != 255;
      clear += icon.At(x, y)[3] == 0;
    }
  EXPECT_GT(partial, size / 2) << "the edges are smooth";
  EXPECT_GT(clear, size * size / 8) << "the corners show what lies behind";
  EXPECT_EQ(icon.At(0, 0)[3], 0);

  if (!HaveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
  const RgbaImage drawn = ScalableIconAt(size);
  ASSERT_EQ(drawn.width, size);
  ASSERT_EQ(drawn.height, size);
  EXPECT_LT(MeanDifference(icon, drawn), kSameDrawing);
}
INSTANTIATE_TEST_SUITE_P(Hicolor, ThemeIconSize, testing::ValuesIn(kSizes));

// The sizes whose half size the theme holds too: that one doubled is visibly not this
// size's icon.
class ThemeIconOfTwiceASize : public testing::TestWithParam<int> {};

TEST_P(ThemeIconOfTwiceASize, IsNotTheHalfSizeEnlarged) {
  const int size = GetParam();
  ASSERT_NE(std::find(std::begin(kSizes), std::end(kSizes), size / 2), std::end(kSizes));
  if (!HaveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
  const RgbaImage drawn = ScalableIconAt(size);
  ASSERT_EQ(drawn.width, size);
  const double ownDifference = MeanDifference(ThemeIcon(size), drawn);
  const double enlargedDifference = MeanDifference(Doubled(ThemeIcon(size / 2)), drawn);
  EXPECT_LT(ownDifference, kSameDrawing);
  EXPECT_GT(enlargedDifference, kEnlarged);
  EXPECT_GT(enlargedDifference, kEnlargedOverOwn * ownDifference) << "own: " << ownDifference;
}
INSTANTIATE_TEST_SUITE_P(Hicolor, ThemeIconOfTwiceASize, testing::Values(32, 48, 64, 128, 256));

}  // namespace
