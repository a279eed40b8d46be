// gtest before the X headers, whose None macro it cannot stand.
#include <gtest/gtest.h>

#include "tests/scene/LogoPlacementChecks.h"

#include <cmath>

#include "tests/scene/PictureSummary.h"

namespace {
// The first and last pixel whose centres lie inside [from, to].
double FirstCentreFrom(double from) { return std::ceil(from - 0.5); }
// Pixel n has its centre at n + 0.5. For an edge at 10.2 this gives floor(9.7) = 9, centre 9.5,
// while FirstCentreFrom gives ceil(9.7) = 10, centre 10.5.
double LastCentreTo(double to) { return std::floor(to - 0.5); }
}  // namespace

void ExpectWholeLogoAt(const RgbImage& picture, const ModelPlacement& placement) {
  const PictureSummary s = Summarise(picture);
  // Without ink the summary has no meaningful edges to compare. The fatal assertion leaves only
  // this function; the calling test goes on.
  ASSERT_GT(s.ink, 0u) << "no logo in the picture";
  EXPECT_NEAR(s.left, FirstCentreFrom(placement.Column(kModelLeft)), 1.0);
  EXPECT_NEAR(s.right, LastCentreTo(placement.Column(kModelRight)), 1.0);
  EXPECT_NEAR(s.top, FirstCentreFrom(placement.Row(kModelTop)), 1.0);
  EXPECT_NEAR(s.bottom, LastCentreTo(placement.Row(kModelBottom)), 1.0);
}

void ExpectHubClear(const RgbImage& picture, const ModelPlacement& placement) {
  int covered = 0, checked = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const double x = placement.ModelX(column + 0.5), y = placement.ModelY(row + 0.5);
      if (std::hypot(x, y) >= kHubClearRadius) continue;
      ++checked;
      if (!IsWhite(picture, column, row)) {
        // Only the first inked pixel is reported by position, so a badly covered hub does not
        // flood the log; the total follows below.
        if (covered++ == 0) ADD_FAILURE() << "ink inside the hub at column " << column << ", row " << row;
      }
    }
  }
  // Guards against an empty pass: with no pixel inside the circle, covered would be 0 as well.
  EXPECT_GT(checked, 100) << "the hub lies outside the picture";
  EXPECT_EQ(covered, 0) << "pixels inside the hub circle are not white";
}
