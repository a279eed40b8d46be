// The orthographic volume for a window's outer size: the shorter side spans -100 to 100,
// the longer proportionally more, with exact integer products for any size and no
// floating-point trap for a size of 0.
#include "scene/ProjectionBounds.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

struct BoundsCase {
  int width, height;
  double left, right, bottom, top;
};

std::ostream& operator<<(std::ostream& out, const BoundsCase& c) {
  return out << c.width << " x " << c.height;
}

class ProjectionBoundsTable : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(ProjectionBoundsTable, ShorterSideSpans200UnitsAtTheSameScaleOnBothAxes) {
  const BoundsCase& c = GetParam();
  const ProjectionBounds b = ProjectionBoundsFor(c.width, c.height);
  // Exact: the products are integers and the one division is correctly rounded.
  EXPECT_EQ(b.left, c.left);
  EXPECT_EQ(b.right, c.right);
  EXPECT_EQ(b.bottom, c.bottom);
  EXPECT_EQ(b.top, c.top);
}

constexpr double kIntMax = INT_MAX;

INSTANTIATE_TEST_SUITE_P(
    OuterSizes, ProjectionBoundsTable,
    ::testing::Values(
        BoundsCase{800, 400, -200, 200, -100, 100},
        BoundsCase{400, 800, -100, 100, -200, 200},
        BoundsCase{500, 500, -100, 100, -100, 100},  // equal sides take the second branch
        BoundsCase{300, 200, -150, 150, -100, 100},
        BoundsCase{608, 526, -60800.0 / 526, 60800.0 / 526, -100, 100},
        BoundsCase{600, 601, -100, 100, -60100.0 / 600, 60100.0 / 600},
        BoundsCase{1, 1, -100, 100, -100, 100},
        // Products far beyond 32 bits must still be formed exactly.
        BoundsCase{2000000000, 3, -200000000000.0 / 3, 200000000000.0 / 3, -100, 100},
        BoundsCase{3, 2000000000, -100, 100, -200000000000.0 / 3, 200000000000.0 / 3},
        BoundsCase{INT_MAX, 1, -kIntMax * 100, kIntMax * 100, -100, 100},
        BoundsCase{INT_MAX, INT_MAX - 1, -kIntMax * 100 / (kIntMax - 1), kIntMax * 100 / (kIntMax - 1), -100,
                   100}));

TEST(ProjectionBounds, NearAndFarAreFixed) {
  EXPECT_EQ(kProjectionNear, -150);
  EXPECT_EQ(kProjectionFar, 150);
}

// A size of 0 gives infinities or NaNs, and must do so even where division by zero and
// invalid operations trap; each case runs in a child process with those traps on.
struct ZeroCase {
  int width, height;
};

std::ostream& operator<<(std::ostream& out, const ZeroCase& c) { return out << c.width << " x " << c.height; }

class ZeroSizeBounds : public ::testing::TestWithParam<ZeroCase> {};

ProjectionBounds BoundsWithTrapsOn(const ZeroCase& c) {
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  const ProjectionBounds b = ProjectionBoundsFor(c.width, c.height);
  fedisableexcept(FE_ALL_EXCEPT);
  return b;
}

bool Same(double got, double expected) {
  return std::isnan(expected) ? std::isnan(got) : got == expected;
}

TEST_P(ZeroSizeBounds, GivesInfinitiesOrNaNsWithoutATrap) {
  const ZeroCase c = GetParam();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ProjectionBounds expected{};
  if (c.height < c.width) {
    expected = {-inf, inf, -100, 100};
  } else if (c.width == 0 && c.height == 0) {
    expected = {-100, 100, nan, nan};
  } else {
    expected = {-100, 100, -inf, inf};
  }
  EXPECT_EXIT(
      {
        const ProjectionBounds b = BoundsWithTrapsOn(c);
        const bool ok = Same(b.left, expected.left) && Same(b.right, expected.right) &&
                        Same(b.bottom, expected.bottom) && Same(b.top, expected.top);
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(OuterSizes, ZeroSizeBounds,
                         ::testing::Values(ZeroCase{800, 0}, ZeroCase{1, 0}, ZeroCase{0, 600}, ZeroCase{0, 0}));

}  // namespace
