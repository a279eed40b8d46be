// The icon theme's icons in the package: every size the desktops ask for, each the same
// artwork as the program's own 32 x 32 icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/package/PackageFiles.h"

namespace {

std::string IconPath(int size) {
  return "usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/veirosa.png";
}

bool SamePixel(const unsigned char* a, const unsigned char* b) {
  return a[3] == b[3] && (a[3] == 0 || (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]));
}

// The package's 32 x 32 icon, the artwork the others come from.
const RgbaImage& Artwork() {
  static const RgbaImage artwork = ReadPngRgba(UnpackedPackage().File(IconPath(32)));
  return artwork;
}

class ThemeIconSize : public testing::TestWithParam<int> {};

TEST_P(ThemeIconSize, IsAPngOfItsDirectorysSize) {
  const int size = GetParam();
  const RgbaImage icon = ReadPngRgba(UnpackedPackage().File(IconPath(size)));
  EXPECT_EQ(icon.width, size) << IconPath(size);
  EXPECT_EQ(icon.height, size) << IconPath(size);
}
INSTANTIATE_TEST_SUITE_P(Hicolor, ThemeIconSize, testing::Values(32, 48, 64, 128, 256));

class WholeMultipleIcon : public testing::TestWithParam<int> {};

TEST_P(WholeMultipleIcon, RepeatsEveryArtworkPixelAsASquareBlock) {
  const int size = GetParam();
  ASSERT_EQ(Artwork().width, 32);
  const RgbaImage icon = ReadPngRgba(UnpackedPackage().File(IconPath(size)));
  ASSERT_EQ(icon.width, size);
  ASSERT_EQ(icon.height, size);
  const int factor = size / 32;
  int differing = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (!SamePixel(icon.At(x, y), Artwork().At(x / factor, y / factor))) ++differing;
  EXPECT_EQ(differing, 0);
}
INSTANTIATE_TEST_SUITE_P(Hicolor, WholeMultipleIcon, testing::Values(64, 128, 256));

// At 1.5 times, two of every three rows and columns lie on one artwork pixel and show it
// unchanged; the third is shared by two and may only blend them, never invent a colour.
TEST(ThemeIcons, IconOf48ShowsTheArtworkAndBlendsOnlyWhereTwoPixelsMeet) {
  ASSERT_EQ(Artwork().width, 32);
  const RgbaImage icon = ReadPngRgba(UnpackedPackage().File(IconPath(48)));
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  // The artwork pixels under output pixel p along one axis: one, or two for the middle of three.
  const auto sources = [](int p) {
    return p % 3 == 1 ? std::pair{p / 3 * 2, p / 3 * 2 + 1} : std::pair{p * 2 / 3, p * 2 / 3};
  };
  int unchanged = 0, outOfRange = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const auto [x0, x1] = sources(x);
      const auto [y0, y1] = sources(y);
      const unsigned char* pixel = icon.At(x, y);
      if (x0 == x1 && y0 == y1) {
        EXPECT_TRUE(SamePixel(pixel, Artwork().At(x0, y0))) << "at " << x << "," << y;
        ++unchanged;
        continue;
      }
      for (int channel = 0; channel < 4; ++channel) {
        int low = 255, high = 0;
        for (const int sy : {y0, y1})
          for (const int sx : {x0, x1}) {
            const unsigned char* source = Artwork().At(sx, sy);
            if (channel < 3 && source[3] == 0) continue;  // a clear pixel lends no colour
            low = std::min<int>(low, source[channel]);
            high = std::max<int>(high, source[channel]);
          }
        if (pixel[3] != 0 && (pixel[channel] < low || pixel[channel] > high)) ++outOfRange;
      }
    }
  EXPECT_EQ(unchanged, 32 * 32);
  EXPECT_EQ(outOfRange, 0);
}

// The scalable icon drawn at the artwork's size, and at eight times it, is the PNG icon of
// that size pixel for pixel.
class ScalableIcon : public testing::TestWithParam<int> {};

TEST_P(ScalableIcon, RendersAsThePngIconOfTheSameSize) {
  if (!HaveProgram("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
  const int size = GetParam();
  const std::string rendered = UnpackedPackage().File("rendered-" + std::to_string(size) + ".png");
  const CommandResult render =
      RunCommand("rsvg-convert -w " + std::to_string(size) + " -h " + std::to_string(size) + " -o " +
                 Quoted(rendered) + " " + Quoted(UnpackedPackage().File("usr/share/icons/hicolor/scalable/apps/veirosa.svg")) +
                 " 2>&1");
  ASSERT_EQ(render.status, 0) << render.output;
  const RgbaImage drawn = ReadPngRgba(rendered);
  const RgbaImage icon = ReadPngRgba(UnpackedPackage().File(IconPath(size)));
  ASSERT_EQ(drawn.width, size);
  ASSERT_EQ(icon.width, size);
  int differing = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (!SamePixel(drawn.At(x, y), icon.At(x, y))) ++differing;
  EXPECT_EQ(differing, 0);
}
INSTANTIATE_TEST_SUITE_P(Sizes, ScalableIcon, testing::Values(32, 256));

}  // namespace
