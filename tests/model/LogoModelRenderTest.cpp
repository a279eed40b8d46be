// The logo drawn face-on by real Mesa on a private X server, dark on white with
// lighting off, and read back pixel by pixel.
#include "model/LogoModel.h"
#include "tests/support/FaceOnView.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Draws the model into a square window that shows model units -100 to 100 on both axes.
std::vector<unsigned char> DrawFaceOn(GlTestContext& context) {
  BeginFaceOnPicture();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  DrawLogoModel();
  glFinish();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  return context.ReadPixelsRGB();
}

class LogoModelPicture : public ::testing::Test {
protected:
  static constexpr int Size = 400;            // pixels; 2 pixels per model unit
  static constexpr double Unit = 200.0 / Size;

  static void SetUpTestSuite() {
    GlTestContext context(SharedXvfb().Display(), Size, Size);
    pixels_ = new std::vector<unsigned char>(DrawFaceOn(context));
  }
  static void TearDownTestSuite() {
    delete pixels_;
    pixels_ = nullptr;
  }

  // Model coordinates of a pixel's centre; rows count from the bottom.
  static double X(int column) { return -100.0 + (column + 0.5) * Unit; }
  static double Y(int row) { return -100.0 + (row + 0.5) * Unit; }

  static bool Ink(int column, int row) {
    const std::size_t at = (static_cast<std::size_t>(row) * Size + static_cast<std::size_t>(column)) * 3;
    return (*pixels_)[at] < 128;
  }

  // Calls f(column, row, x, y) for every inked pixel.
  template <typename F>
  static void ForEachInk(F f) {
    for (int row = 0; row < Size; ++row)
      for (int column = 0; column < Size; ++column)
        if (Ink(column, row)) f(column, row, X(column), Y(row));
  }

  static std::size_t InkIn(double x0, double x1, double y0, double y1) {
    std::size_t count = 0;
    ForEachInk([&](int, int, double x, double y) { count += x >= x0 && x <= x1 && y >= y0 && y <= y1; });
    return count;
  }

  static std::vector<unsigned char>* pixels_;
};

std::vector<unsigned char>* LogoModelPicture::pixels_ = nullptr;

TEST_F(LogoModelPicture, TheHubCircleStaysOpen) {
  std::size_t checked = 0;
  for (int row = 0; row < Size; ++row) {
    for (int column = 0; column < Size; ++column) {
      if (std::hypot(X(column), Y(row)) >= 23.9) continue;
      ++checked;
      EXPECT_FALSE(Ink(column, row)) << "ink at (" << X(column) << ", " << Y(row) << ")";
    }
  }
  EXPECT_GT(checked, 7000u);
  // The rays start right at the hub circle.
  EXPECT_GT(InkIn(-26, 26, -26, 26), 0u);
}

TEST_F(LogoModelPicture, TheModelFillsItsExtentAndNothingIsClipped) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  ForEachInk([&](int column, int row, double x, double y) {
    EXPECT_TRUE(column > 0 && row > 0 && column < Size - 1 && row < Size - 1) << "ink on the window's edge";
    minX = std::min(minX, x); maxX = std::max(maxX, x);
    minY = std::min(minY, y); maxY = std::max(maxY, y);
  });
  // Ink lies within the model's extent and reaches to within a pixel of each side.
  EXPECT_GE(minX, -69.10); EXPECT_LT(minX, -69.10 + Unit);
  EXPECT_LE(maxX, 88.24);  EXPECT_GT(maxX, 88.24 - Unit);
  EXPECT_GE(minY, -94.05); EXPECT_LT(minY, -94.05 + Unit);
  EXPECT_LE(maxY, 82.22);  EXPECT_GT(maxY, 82.22 - Unit);
}

TEST_F(LogoModelPicture, TheStudsStandWhereTheEmblemPutsThem) {
  const double studs[][2] = {{31.67, 75.56}, {81.24, 0}, {17.72, -44.19}};
  for (const auto& s : studs) {
    // A square of 8 by 8 units fits inside the ten-sided stud of radius 7.
    EXPECT_EQ(InkIn(s[0] - 4, s[0] + 4, s[1] - 4, s[1] + 4), 256u) << "stud at " << s[0] << ", " << s[1];
  }
}

TEST_F(LogoModelPicture, EveryGlyphCellHoldsInkAndTheGapsBetweenThemStayClear) {
  struct Cell {
    char letter;
    double from, to;
  };
  const Cell cells[] = {{'V', -68.00, -47.80}, {'E', -44.00, -23.16}, {'I', -19.00, -14.54},
                        {'R', -10.21, 7.61},   {'O', 10.80, 31.39},   {'S', 35.20, 60.92},
                        {'A', 65.00, 83.24}};
  const double top = -78.00, bottom = -94.05;
  double previousTo = -69.5;
  for (const Cell& c : cells) {
    const double area = (c.to - c.from) * (top - bottom) / (Unit * Unit);
    EXPECT_GT(static_cast<double>(InkIn(c.from, c.to, bottom, top)), 0.3 * area) << c.letter;
    EXPECT_EQ(InkIn(previousTo + 0.01, c.from - 0.01, bottom - 1, top + 1), 0u) << "ink left of " << c.letter;
    previousTo = c.to;
  }
  // The lettering keeps below the emblem, with clear space between them.
  EXPECT_EQ(InkIn(-100, 100, top + 0.01, -51.0), 0u);
  // The O's counter is open.
  EXPECT_EQ(InkIn(19, 23, -88, -84), 0u);
}

// Set VEIROSA_LOGO_PICTURE to a file name to get the face-on picture as a PNG.
TEST(LogoModelPictureFile, WritesThePictureWhenAsked) {
  const char* path = std::getenv("VEIROSA_LOGO_PICTURE");
  if (!path || !*path) GTEST_SKIP() << "VEIROSA_LOGO_PICTURE not set";
  GlTestContext context(SharedXvfb().Display(), 800, 800);
  const auto pixels = DrawFaceOn(context);
  EXPECT_TRUE(WritePng(path, pixels, 800, 800));
}

}  // namespace
