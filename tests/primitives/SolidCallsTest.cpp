// Every solid against its face tables, bit for bit, over the cases that matter:
// the logo's own values, degenerate shapes, signs, wrapping and rounding.

#include "tests/primitives/CallSequence.h"
#include "tests/primitives/ExpectedSolidCalls.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using call_sequence::SameCalls;
using expected_calls::Solid;
using gl_recorder::Call;

struct SolidCase {
  Solid solid;
  // Becomes part of the gtest test name, so it may hold only letters, digits and underscores and
  // must not repeat within one solid.
  std::string name;
  // The length depends on the solid: 9 values for the triangle prism, 11 for the quad prism, 13
  // for the arc band, 9 for the hub band and 5 for the cylinder. Nothing in this file checks it.
  std::vector<double> args;  // in the solid's parameter order
};

// gtest finds this by argument-dependent lookup and prints the parameter of a failing test with
// it; without it the output would be a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const SolidCase& c) {
  return out << expected_calls::NameOf(c.solid) << '_' << c.name;
}

struct Counts {
  std::size_t polygons;
  std::size_t vertices;
  const char* translation;  // the entry point of both translations, or none
};

// Literal totals that do not come from Expected(), so a face missing from both the drawing and its
// expectation still fails. A triangle prism has two ends of 3 corners and three sides of 4: 6 + 12
// = 18 vertices in 5 faces. A quad prism has six faces of 4, hence 24.
Counts CountsOf(Solid solid) {
  switch (solid) {
    case Solid::kTrianglePrism: return {5, 18, "glTranslatef"};
    case Solid::kQuadPrism: return {6, 24, "glTranslatef"};
    case Solid::kArcBand: return {40, 160, "glTranslatef"};
    case Solid::kHubBand: return {42, 168, nullptr};
    case Solid::kCylinder: return {12, 60, "glTranslated"};
  }
  // Reached only by a value that matches no case. Its zero counts then fail against any recording
  // that holds faces.
  return {};
}

class SolidCalls : public ::testing::TestWithParam<SolidCase> {
protected:
  // The recorder is shared between tests, so it is emptied before the draw; calls left by the
  // previous case would otherwise be counted too. Drawing here lets each test body start from a
  // recording of its own case alone.
  void SetUp() override {
    gl_recorder::Clear();
    expected_calls::Draw(GetParam().solid, GetParam().args);
  }
};

TEST_P(SolidCalls, FollowTheFaceTablesBitForBit) {
  const SolidCase& c = GetParam();
  // Expected gets the same arguments that SetUp gave to Draw, and the comparison takes in the
  // whole recording, translations as well as faces.
  EXPECT_TRUE(SameCalls(gl_recorder::Calls(), expected_calls::Expected(c.solid, c.args)));
}

TEST_P(SolidCalls, KeepTheirCountsAndCallNothingButTheirTranslations) {
  const Counts counts = CountsOf(GetParam().solid);
  const std::vector<Call>& calls = gl_recorder::Calls();
  EXPECT_EQ(gl_recorder::CountOf(calls, "glBegin"), counts.polygons);
  EXPECT_EQ(gl_recorder::CountOf(calls, "glEnd"), counts.polygons);
  EXPECT_EQ(gl_recorder::CountOf(calls, "glVertex3f"), counts.vertices);
  for (const gl_recorder::Primitive& face : gl_recorder::Primitives(calls)) {
    EXPECT_EQ(face.mode, static_cast<GLenum>(GL_POLYGON));
  }
  // No normal, no push or pop: only the translation there and back, if any.
  const std::vector<Call> outside = gl_recorder::CallsOutsidePrimitives(calls);
  // The hub band takes this branch: nothing at all may be recorded before, between or after its
  // faces.
  if (counts.translation == nullptr) {
    EXPECT_TRUE(outside.empty());
  } else {
    // Fatal, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside.front().name, counts.translation);
    EXPECT_EQ(outside.back().name, counts.translation);
    // The right two calls could still sit between faces. Matching them with the ends of the full
    // recording puts one before the first glBegin and the other after the last glEnd.
    EXPECT_EQ(calls.front(), outside.front());
    EXPECT_EQ(calls.back(), outside.back());
  }
}

// 0.1 and 1/3 are not representable: each coordinate must be rounded on its own,
// from the double the caller gave.
const SolidCase kCases[] = {
    // Flat prisms: TX, TY, corners, Depth.
    {Solid::kQuadPrism, "LetterStroke", {-44, -78, 0, 0, 4.5, 0, 4.5, -16, 0, -16, 20}},
    {Solid::kQuadPrism, "UnrepresentableValues", {0.1, -1.0 / 3, 0.1, 0.2, 2.0 / 3, 0.3, 0.7, 1e-9, -0.1, 5.55, 0.1}},
    {Solid::kTrianglePrism, "ZeroAnchorStillTranslates", {0, 0, 1, 1, 3, 1, 2, 4, 20}},
    {Solid::kTrianglePrism, "NegativeZeroAnchor", {-0.0, 0, 1, 1, 3, 1, 2, 4, 20}},
    {Solid::kQuadPrism, "DepthZero", {3, 4, 0, 0, 1, 0, 1, 1, 0, 1, 0}},
    {Solid::kTrianglePrism, "NegativeDepthBuildsDownwards", {3, 4, 0, 0, 1, 0, 1, 1, -20}},
    {Solid::kQuadPrism, "ClockwiseOutline", {3, 4, 0, 0, 0, 1, 1, 1, 1, 0, 20}},
    {Solid::kQuadPrism, "CoincidentCorners", {3, 4, 2, 2, 2, 2, 2, 2, 5, 5, 20}},
    {Solid::kTrianglePrism, "CollinearCorners", {3, 4, 0, 0, 1, 1, 2, 2, 20}},
    {Solid::kQuadPrism, "ConcaveOutlinePassedUnchanged", {0, 0, 0, 0, 4, 0, 1, 1, 0, 4, 20}},
    {Solid::kTrianglePrism, "TinyAndHugeValues", {1e-30, 1e30, DBL_MIN, -1e-45, 1e38, 0, 0, -3e38, 1e-40}},

    // Arc bands: TX, TY, CX1, CY1, R1, Start1, Sweep1, CX2, CY2, R2, Start2, Sweep2, Depth.
    {Solid::kArcBand, "LetterBowl", {17.36, -78, -1.5, -8, 8, 90, 180, -1.5, -8, 4.2, 90, 180, 20}},
    {Solid::kArcBand, "DifferentCentresAndSweeps", {1.5, -2.5, 0.3, -0.7, 12.25, 33.3, 47.1, -1.1, 0.4, 6.5, 10.2, 80.9, 20}},
    {Solid::kArcBand, "ZeroAnchorStillTranslates", {0, 0, 0, 0, 10, 0, 90, 0, 0, 20, 0, 90, 20}},
    {Solid::kArcBand, "ZeroSweepsKeepEveryFace", {2, 3, 0, 0, 10, 45, 0, 0, 0, 20, 45, 0, 20}},
    {Solid::kArcBand, "NegativeSweepsRunClockwise", {2, 3, 0, 0, 10, 90, -60, 1, 1, 20, 90, -75, 20}},
    {Solid::kArcBand, "SweepsBeyondFullTurnWrap", {2, 3, 0, 0, 10, 30, 540, 0, 0, 20, 30, 450, 20}},
    {Solid::kArcBand, "NegativeRadiusGoesOpposite", {2, 3, 4, 4, -10, 0, 90, 4, 4, 20, 0, 90, 20}},
    {Solid::kArcBand, "ZeroRadiusCollapsesToCentre", {2, 3, 4, 4, 0, 0, 90, 4, 4, 20, 0, 90, 20}},
    {Solid::kArcBand, "CrossingArcs", {0, 0, 0, 0, 10, 0, 90, 5, 5, 10, 180, 90, 20}},
    {Solid::kArcBand, "DepthZero", {1, 1, 0, 0, 10, 0, 90, 0, 0, 20, 0, 90, 0}},
    {Solid::kArcBand, "NegativeDepth", {1, 1, 0, 0, 10, 0, 90, 0, 0, 20, 0, 90, -20}},

    // Hub bands: CX, CY, Start, Sweep, R, HubStart, HubSweep, HubR, Depth.
    {Solid::kHubBand, "FanBesideStud", {81.24, 0, 125.2552, 42.7425, 10, 4.6971, 0, 24, 20}},
    {Solid::kHubBand, "LongRay", {-179.711, -68.1, 16.545, 4.1589, 265.82, 4.6971, 12.7507, 24, 20}},
    {Solid::kHubBand, "WideRay", {-3.22, 22.72, 242.0099, 37.1856, 69.1, 229.7767, 57.426, 24, 20}},
    {Solid::kHubBand, "ZeroSweepsLeaveOnlyTheEndWalls", {10, 10, 30, 0, 40, 30, 0, 24, 20}},
    {Solid::kHubBand, "NegativeSweeps", {10, 10, 90, -40, 50, 80, -20, 24, 20}},
    {Solid::kHubBand, "SweepsBeyondFullTurn", {0, 0, 10, 400, 50, 10, 370, 24, 20}},
    {Solid::kHubBand, "NegativeRadii", {5, 5, 10, 30, -50, 20, 15, -24, 20}},
    {Solid::kHubBand, "HubRadiusZeroCollapsesToOrigin", {5, 5, 10, 30, 50, 200, 15, 0, 20}},
    {Solid::kHubBand, "DepthZero", {10, 10, 30, 20, 40, 30, 10, 24, 0}},
    {Solid::kHubBand, "NegativeDepth", {10, 10, 30, 20, 40, 30, 10, 24, -20}},

    // Cylinders: R, Depth, TX, TY, TZ.
    {Solid::kCylinder, "Stud", {7, 20, 17.72, -44.19, 0}},
    {Solid::kCylinder, "ZeroRadiusStillIssuesEveryFace", {0, 20, 1, 2, 0}},
    {Solid::kCylinder, "NegativeRadiusStartsOnMinusX", {-7, 20, 1, 2, 0}},
    {Solid::kCylinder, "DepthZero", {7, 0, 1, 2, 0}},
    {Solid::kCylinder, "NegativeDepthBuildsDownwards", {7, -20, 1, 2, 0}},
    {Solid::kCylinder, "LiftedAlongZ", {7, 20, 1, 2, 12.5}},
    {Solid::kCylinder, "ZeroTranslationStillTranslates", {7, 20, 0, 0, 0}},
    {Solid::kCylinder, "UnrepresentableValues", {0.1, 1.0 / 3, 0.1, -0.2, 0.3}},
};

// Each row of the table runs through both TEST_P bodies, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Cases, SolidCalls, ::testing::ValuesIn(kCases),
                         [](const auto& param) {
                           // The outer param is gtest's TestParamInfo, the inner one the
                           // SolidCase. The solid's name goes in front because gtest rejects
                           // duplicate names, and DepthZero, for one, occurs with four solids.
                           return expected_calls::NameOf(param.param.solid) + "_" + param.param.name;
                         });

}  // namespace
