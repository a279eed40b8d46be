// The curved bands' calls where they can be checked by hand: a quarter ring, a
// band whose hub arc shrinks to one point, and a full turn that shows point 10
// comes from its own formula.

#include "primitives/CurvedBands.h"
#include "tests/primitives/CallSequence.h"
#include "tests/primitives/ExpectedSolidCalls.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace call_sequence;

TEST(DrawArcBand, QuarterRingStartsOnTheAxisAndTurnsCounterclockwise) {
  gl_recorder::Clear();
  DrawArcBand(5, 5, 0, 0, 10, 0, 90, 0, 0, 20, 0, 90, 20);
  const std::vector<gl_recorder::Primitive> faces = gl_recorder::Primitives();
  ASSERT_EQ(faces.size(), 40u);

  // Base of segment 0: P(0), P(1), Q(1), Q(0) at z = 0, in steps of 9 degrees.
  const std::vector<Vertex>& base = faces[0].vertices;
  ASSERT_EQ(base.size(), 4u);
  EXPECT_EQ(base[0], (Vertex{10, 0, 0}));
  EXPECT_NEAR(base[1].x, 9.876883, 1e-5);
  EXPECT_NEAR(base[1].y, 1.564345, 1e-5);
  EXPECT_NEAR(base[2].x, 19.753767, 1e-5);
  EXPECT_NEAR(base[2].y, 3.128689, 1e-5);
  EXPECT_EQ(base[3], (Vertex{20, 0, 0}));

  // The top of the last segment ends on the Y axis, at the given depth.
  const std::vector<Vertex>& top = faces[37].vertices;
  EXPECT_NEAR(top[1].x, 0, 1e-5);
  EXPECT_EQ(top[1].y, 10.0f);
  EXPECT_EQ(top[1].z, 20.0f);
  EXPECT_EQ(top[2].y, 20.0f);

  // The wall along the first arc of segment 4 runs from P(4) at 36 degrees to
  // P(5) at 45, along the base first.
  const std::vector<Vertex>& wall = faces[18].vertices;
  EXPECT_NEAR(wall[0].x, 8.090170, 1e-5);
  EXPECT_NEAR(wall[1].y, 7.071068, 1e-5);
  EXPECT_EQ(wall[1].z, 0.0f);
  EXPECT_EQ(wall[2].z, 20.0f);

  EXPECT_TRUE(SameCalls(gl_recorder::Calls(),
                        expected_calls::ArcBand(5, 5, 0, 0, 10, 0, 90, 0, 0, 20, 0, 90, 20)));
}

TEST(DrawHubBand, ZeroHubSweepMakesEverySegmentATriangleOnOneHubPoint) {
  gl_recorder::Clear();
  DrawHubBand(81.24, 0, 187.8288, 35.1029, 10, 355.1336, 0, 24, 20);
  const std::vector<gl_recorder::Primitive> faces = gl_recorder::Primitives();
  ASSERT_EQ(faces.size(), 42u);
  const Vertex hub = faces[0].vertices[3];
  EXPECT_NEAR(hub.x, 24 * 0.996395, 1e-4);
  EXPECT_NEAR(hub.y, 24 * -0.084833, 1e-4);
  for (int i = 0; i < 10; ++i) {
    const std::vector<Vertex>& base = faces[4 * i].vertices;
    EXPECT_EQ(base[2], hub) << "segment " << i;
    EXPECT_EQ(base[3], hub) << "segment " << i;
    EXPECT_NE(base[0], base[1]) << "segment " << i;
  }
  // The end walls stay ordinary quadrilaterals from the free arc to that point.
  EXPECT_EQ(faces[41].vertices[3], hub);
  EXPECT_NE(faces[41].vertices[0].x, hub.x);
}

TEST(DrawHubBand, PointTenComesFromTheFormulaNotFromPointZero) {
  // A full turn about the origin: point 10 lies at the rounded 2*pi, where the
  // sine is a tiny number rather than the zero of point 0.
  gl_recorder::Clear();
  DrawHubBand(0, 0, 0, 360, 50, 0, 360, 24, 20);
  const std::vector<gl_recorder::Primitive> faces = gl_recorder::Primitives();
  ASSERT_EQ(faces.size(), 42u);
  const Vertex endFree = faces[40].vertices[0];    // P(10) at 0
  const Vertex startFree = faces[41].vertices[0];  // P(0) at 0
  EXPECT_EQ(startFree, (Vertex{50, 0, 0}));
  EXPECT_EQ(endFree.x, 50.0f);
  EXPECT_NE(endFree.y, 0.0f);
  EXPECT_NEAR(endFree.y, 0, 1e-12);
  // The end wall meets the last segment's walls exactly.
  EXPECT_EQ(faces[38].vertices[1], faces[40].vertices[1]);  // P(10) at D
  EXPECT_EQ(faces[39].vertices[1], faces[40].vertices[2]);  // H(10) at D
}

}  // namespace
