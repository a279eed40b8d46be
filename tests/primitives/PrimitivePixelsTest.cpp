// The solids drawn face-on by real Mesa on a private X server, dark on white
// with lighting off: each covers the pixels its outline predicts and leaves the
// model-view matrix as it found it.

#include "math/Pi.h"
#include "primitives/CurvedBands.h"
#include "primitives/Cylinder.h"
#include "primitives/FlatPrisms.h"
#include "tests/support/FaceOnView.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a pixel centre must show: ink, background, or either (near an edge).
enum class Expect { kInk, kBackground, kEither };
using Outline = std::function<Expect(double x, double y)>;

class PrimitivePixels : public ::testing::Test {
protected:
  static constexpr int kSize = 200;  // one pixel per model unit, -100 to 100

  static void SetUpTestSuite() {
    context_ = std::make_unique<GlTestContext>(SharedXvfb().Display(), kSize, kSize);
  }
  static void TearDownTestSuite() { context_.reset(); }

  void SetUp() override {
    BeginFaceOnPicture();
    glDisable(GL_DEPTH_TEST);
  }

  // Compares every pixel centre with the outline; reports the first misses.
  static ::testing::AssertionResult Shows(const Outline& outline) {
    glFinish();
    if (glGetError() != GL_NO_ERROR) return ::testing::AssertionFailure() << "GL error";
    const std::vector<unsigned char> pixels = context_->ReadPixelsRGB();
    std::size_t inkExpected = 0, misses = 0;
    std::ostringstream report;
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        const double x = -100.0 + column + 0.5;
        const double y = -100.0 + row + 0.5;
        const bool ink = pixels[(static_cast<std::size_t>(row) * kSize + column) * 3] < 128;
        const Expect expect = outline(x, y);
        inkExpected += expect == Expect::kInk;
        if (expect == Expect::kEither || ink == (expect == Expect::kInk)) continue;
        if (++misses <= 5) {
          report << " (" << x << ", " << y << ") " << (ink ? "inked" : "blank") << ";";
        }
      }
    }
    if (inkExpected == 0) return ::testing::AssertionFailure() << "outline expects no ink";
    if (misses > 0) return ::testing::AssertionFailure() << misses << " pixels wrong:" << report.str();
    return ::testing::AssertionSuccess();
  }

  static std::unique_ptr<GlTestContext> context_;
};

std::unique_ptr<GlTestContext> PrimitivePixels::context_;

// Inside by more than a pixel: ink; outside by more than a pixel: background.
Expect ByMargin(double insideBy) {
  if (insideBy > 1.0) return Expect::kInk;
  if (insideBy < -1.0) return Expect::kBackground;
  return Expect::kEither;
}

// Signed distance inside a band of radii about a centre, between two angles
// (degrees, counterclockwise, start < end within one turn).
double InsideSector(double x, double y, double cx, double cy, double r0, double r1,
                    double startDeg, double endDeg) {
  const double dx = x - cx, dy = y - cy;
  const double r = std::hypot(dx, dy);
  double angle = std::atan2(dy, dx) * 180.0 / kPi;
  while (angle < startDeg) angle += 360.0;
  const double radial = std::min(r - r0, r1 - r);
  // Distance to the nearer radial edge, measured across it.
  const double fromStart = angle - startDeg, toEnd = endDeg - angle;
  const double across = (fromStart <= endDeg - startDeg)
                            ? r * std::sin(std::min(std::min(fromStart, toEnd), 90.0) * kPi / 180.0)
                            : -r * std::sin(std::min(std::min(angle - endDeg, startDeg + 360.0 - angle), 90.0) * kPi / 180.0);
  return std::min(radial, across);
}

TEST_F(PrimitivePixels, QuadPrismCoversItsRectangleAtItsAnchor) {
  DrawQuadPrism(-30, 10, 0, 0, 40, 0, 40, 30, 0, 30, 20);
  EXPECT_TRUE(Shows([](double x, double y) {
    return ByMargin(std::min(std::min(x - -30, 10 - x), std::min(y - 10, 40 - y)));
  }));
}

TEST_F(PrimitivePixels, TrianglePrismGivenClockwiseStillCoversItsTriangle) {
  // (0,0), (0,60), (60,0) about the anchor (-50,-50): below the line x + y = 10.
  DrawTrianglePrism(-50, -50, 0, 0, 0, 60, 60, 0, 20);
  EXPECT_TRUE(Shows([](double x, double y) {
    const double u = x + 50, v = y + 50;
    return ByMargin(std::min(std::min(u, v), (60 - u - v) / std::sqrt(2.0)));
  }));
}

TEST_F(PrimitivePixels, CylinderIsADecagonWithAVertexOnThePlusXAxis) {
  // Apothem 70 cos 18 = 66.6: a circle would reach 70 straight up, the decagon does not.
  DrawCylinder(70, 20, 5, -5, 0);
  EXPECT_TRUE(Shows([](double x, double y) {
    const double dx = x - 5, dy = y + 5;
    const double angle = std::atan2(dy, dx);
    const double step = 2 * kPi / 10;
    // The edge facing this direction has its middle at 18 + 36 j degrees.
    const double fromMiddle = std::remainder(angle - step / 2, step);
    const double boundary = 70 * std::cos(kPi / 10) / std::cos(fromMiddle);
    return ByMargin(boundary - std::hypot(dx, dy));
  }));
}

TEST_F(PrimitivePixels, HubBandsRingAnEmptyDiscAndLeaveTheirGapsOpen) {
  // Four bands of 80 degrees between radius 24 and 60, gaps of 10 degrees.
  for (int j = 0; j < 4; ++j) {
    const double start = 5 + 90 * j;
    DrawHubBand(0, 0, start, 80, 60, start, 80, 24, 20);
  }
  EXPECT_TRUE(Shows([](double x, double y) {
    double best = -1e9;
    for (int j = 0; j < 4; ++j) {
      const double start = 5 + 90 * j;
      best = std::max(best, InsideSector(x, y, 0, 0, 24, 60, start, start + 80));
    }
    return ByMargin(best);
  }));
}

TEST_F(PrimitivePixels, ArcBandCoversItsCurvedStripAroundTheAnchoredCentre) {
  DrawArcBand(10, -20, 0, 0, 50, 30, 120, 0, 0, 70, 30, 120, 20);
  EXPECT_TRUE(Shows([](double x, double y) {
    return ByMargin(InsideSector(x, y, 10, -20, 50, 70, 30, 150));
  }));
}

// ---------------------------------------------------------------------------
// The model-view matrix after a solid, with a turned and scaled base as the
// paint cycle would have it.

struct MatrixCase {
  std::string name;
  std::function<void()> draw;
};

void PrintTo(const MatrixCase& c, std::ostream* out) { *out << c.name; }

class PrimitiveMatrix : public ::testing::TestWithParam<MatrixCase> {
protected:
  static void SetUpTestSuite() {
    context_ = std::make_unique<GlTestContext>(SharedXvfb().Display(), 64, 64);
  }
  static void TearDownTestSuite() { context_.reset(); }
  static std::unique_ptr<GlTestContext> context_;
};

std::unique_ptr<GlTestContext> PrimitiveMatrix::context_;

using Matrix = std::array<GLfloat, 16>;

Matrix ModelView() {
  Matrix m{};
  glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
  return m;
}

TEST_P(PrimitiveMatrix, LeavesTheModelViewMatrixAsItFoundIt) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glOrtho(-100, 100, -100, 100, -150, 150);
  glRotatef(35, 1, 0, 0);
  glRotatef(-20, 0, 1, 0);
  glRotatef(10, 0, 0, 1);
  GLint depthBefore = 0, depthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  const Matrix before = ModelView();

  GetParam().draw();

  const Matrix after = ModelView();
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(depthAfter, depthBefore);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(after[i], before[i], 1e-6) << "element " << i;
}

const MatrixCase kMatrixCases[] = {
    {"TrianglePrism", [] { DrawTrianglePrism(-68, -78, 0, 0, 5.1, 0, 2.55, -16, 20); }},
    {"QuadPrism", [] { DrawQuadPrism(-10.2057, -82.0282, 0, 0, 4, 0, 4, 16, 0, 16, 20); }},
    {"ArcBand", [] { DrawArcBand(17.36, -78, -1.5, -8, 8, 90, 180, -1.5, -8, 4.2, 90, 180, 20); }},
    {"HubBand", [] { DrawHubBand(-179.711, -68.1, 16.545, 4.1589, 265.82, 4.6971, 12.7507, 24, 20); }},
    {"Cylinder", [] { DrawCylinder(7, 20, 17.72, -44.19, 0); }},
    {"CylinderLiftedAlongZ", [] { DrawCylinder(7, 20, 31.67, 75.56, 12.5); }},
};

INSTANTIATE_TEST_SUITE_P(Solids, PrimitiveMatrix, ::testing::ValuesIn(kMatrixCases),
                         [](const auto& param) { return param.param.name; });

}  // namespace
