// The emblem seen from the front, as the icon draws it: one outline per solid of the
// emblem's rows, each a proper counterclockwise outline on the solid's own points.
#include <gtest/gtest.h>

#include <cmath>

#include "model/EmblemOutlines.h"
#include "model/LogoModel.h"

namespace {

// The area under each edge down to y = 0, summed: going right along the top of a
// counterclockwise outline subtracts more than going left along its bottom adds.
bool Counterclockwise(const std::vector<OutlinePoint>& corners) {
  double underEdges = 0;
  for (std::size_t a = 0; a < corners.size(); ++a) {
    const OutlinePoint& next = corners[(a + 1) % corners.size()];
    underEdges += (next.X - corners[a].X) * (next.Y + corners[a].Y) / 2;
  }
  return underEdges < 0;
}

bool Holds(const std::vector<OutlinePoint>& corners, double x, double y) {
  for (const OutlinePoint& point : corners)
    if (std::abs(point.X - x) < 1e-9 && std::abs(point.Y - y) < 1e-9) return true;
  return false;
}

TEST(EmblemOutlines, OneCounterclockwiseOutlinePerEmblemRowWithoutRepeatedPoints) {
  const std::vector<EmblemOutline> outlines = EmblemOutlines();
  ASSERT_EQ(outlines.size(), EmblemRowCount);
  int rays = 0, mounts = 0, studs = 0;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    const auto& corners = outlines[i].Corners;
    ASSERT_GE(corners.size(), 3u) << "row " << i;
    EXPECT_TRUE(Counterclockwise(corners)) << "row " << i;
    for (std::size_t a = 0; a < corners.size(); ++a) {
      const OutlinePoint& next = corners[(a + 1) % corners.size()];
      EXPECT_FALSE(corners[a].X == next.X && corners[a].Y == next.Y) << "row " << i << ", point " << a;
    }
    rays += outlines[i].Part == EmblemPart::Ray;
    mounts += outlines[i].Part == EmblemPart::StudMount;
    studs += outlines[i].Part == EmblemPart::Stud;
  }
  EXPECT_EQ(rays, 13);
  EXPECT_EQ(mounts, 6);  // two bands beside each stud
  EXPECT_EQ(studs, 3);
}

// Each outline lies on its row's own geometry: a band reaches from its free arc's ends to
// its hub arc's ends on the hub circle; a stud is its ring about the row's position.
TEST(EmblemOutlines, FollowTheRowsOwnArcsAndRings) {
  const std::vector<EmblemOutline> outlines = EmblemOutlines();
  ASSERT_EQ(outlines.size(), EmblemRowCount);
  for (std::size_t i = 0; i < EmblemRowCount; ++i) {
    const double* p = LogoModel[i].Params;
    const auto& corners = outlines[i].Corners;
    if (LogoModel[i].Kind == LogoPrimitive::Cylinder) {
      EXPECT_EQ(outlines[i].Part, EmblemPart::Stud);
      ASSERT_EQ(corners.size(), 10u);
      for (const OutlinePoint& point : corners)
        EXPECT_NEAR(std::hypot(point.X - p[2], point.Y - p[3]), p[0], 1e-9) << "row " << i;
      EXPECT_TRUE(Holds(corners, p[2] + p[0], p[3])) << "row " << i << ": the ring starts at angle 0";
      continue;
    }
    ASSERT_EQ(LogoModel[i].Kind, LogoPrimitive::HubBand) << "row " << i;
    const double toRadians = std::acos(-1.0) / 180;
    for (const double angle : {p[2], p[2] + p[3]})
      EXPECT_TRUE(Holds(corners, p[0] + p[4] * std::cos(angle * toRadians), p[1] + p[4] * std::sin(angle * toRadians)))
          << "row " << i << ": free arc end at " << angle;
    for (const double angle : {p[5], p[5] + p[6]})
      EXPECT_TRUE(Holds(corners, p[7] * std::cos(angle * toRadians), p[7] * std::sin(angle * toRadians)))
          << "row " << i << ": hub arc end at " << angle;
    EXPECT_EQ(corners.size(), p[6] == 0 ? 12u : 22u) << "row " << i << ": a hub arc without sweep is one point";
    EXPECT_DOUBLE_EQ(p[7], EmblemHubRadius());
  }
}

}  // namespace
