// The cylinder's calls for one stud, checked by hand.

#include "primitives/Cylinder.h"
#include "tests/primitives/CallSequence.h"
#include "tests/primitives/ExpectedSolidCalls.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace call_sequence;

TEST(DrawCylinder, StudIsADecagonFromThePlusXAxisWithItsRingClosedByPointTen) {
  gl_recorder::Clear();
  DrawCylinder(7, 20, 31.67, 75.56, 0);
  const std::vector<Call>& calls = gl_recorder::Calls();
  EXPECT_EQ(calls.front(), (Call{"glTranslated", {31.67, 75.56, 0}}));
  EXPECT_EQ(calls.back(), (Call{"glTranslated", {-31.67, -75.56, -0.0}}));

  const std::vector<gl_recorder::Primitive> faces = gl_recorder::Primitives(calls);
  ASSERT_EQ(faces.size(), 12u);
  const std::vector<Vertex>& base = faces[0].vertices;
  ASSERT_EQ(base.size(), 10u);
  EXPECT_EQ(base[0], (Vertex{7, 0, 0}));
  EXPECT_NEAR(base[1].x, 5.663119, 1e-5);  // 36 degrees
  EXPECT_NEAR(base[1].y, 4.114497, 1e-5);
  EXPECT_EQ(base[5].x, -7.0f);
  EXPECT_NEAR(base[5].y, 0, 1e-5);
  EXPECT_EQ(faces[1].vertices[3].z, 20.0f);

  // The last wall: T(9) and T(10) at the top, then at the base. Point 10 sits at
  // the rounded full turn, a hair off the axis, not on point 0.
  const std::vector<Vertex>& last = faces[11].vertices;
  EXPECT_EQ(last[0], faces[1].vertices[9]);
  EXPECT_EQ(last[1].x, 7.0f);
  EXPECT_NE(last[1].y, 0.0f);
  EXPECT_NEAR(last[1].y, 0, 1e-12);
  EXPECT_EQ(last[1].z, 20.0f);
  EXPECT_EQ(last[2], (Vertex{last[1].x, last[1].y, 0}));
  EXPECT_EQ(last[3], base[9]);

  EXPECT_TRUE(SameCalls(calls, expected_calls::Cylinder(7, 20, 31.67, 75.56, 0)));
}

}  // namespace
