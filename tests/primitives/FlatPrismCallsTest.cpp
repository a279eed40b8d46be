// The flat prisms' calls, worked out by hand for one small triangle.

#include "primitives/FlatPrisms.h"
#include "tests/primitives/CallSequence.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace call_sequence;

// Compares the whole recorded list, so an extra, missing or reordered call fails too. The
// expectation is written out as literals instead of coming from the face tables, which gives a
// check independent of them.
TEST(DrawTrianglePrism, IssuesBaseTopThenOneWallPerEdgeInsideItsTranslation) {
  gl_recorder::Clear();
  DrawTrianglePrism(10, -5, 0, 0, 4, 0, 0, 3, 20);

  std::vector<Call> expected{Translatef(10, -5, 0)};
  // Corners are relative to the anchor (10, -5), which appears only in the translations. These
  // small whole numbers are exact in single precision, so no rounding is needed.
  AppendPolygon(expected, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
  AppendPolygon(expected, {{0, 0, 20}, {4, 0, 20}, {0, 3, 20}});
  AppendPolygon(expected, {{0, 0, 0}, {4, 0, 0}, {4, 0, 20}, {0, 0, 20}});
  AppendPolygon(expected, {{4, 0, 0}, {0, 3, 0}, {0, 3, 20}, {4, 0, 20}});
  AppendPolygon(expected, {{0, 3, 0}, {0, 0, 0}, {0, 0, 20}, {0, 3, 20}});
  expected.push_back(Translatef(-10, 5, 0));

  EXPECT_TRUE(SameCalls(gl_recorder::Calls(), expected));
}

// Uses negative anchors and a clockwise outline: the corners must be issued in the order given,
// not rearranged.
TEST(DrawQuadPrism, IssuesBaseTopThenFourWallsClosingBackToCornerOne) {
  gl_recorder::Clear();
  DrawQuadPrism(-44, -78, 0, 0, 4.5, 0, 4.5, -16, 0, -16, 20);

  std::vector<Call> expected{Translatef(-44, -78, 0)};
  AppendPolygon(expected, {{0, 0, 0}, {4.5, 0, 0}, {4.5, -16, 0}, {0, -16, 0}});
  AppendPolygon(expected, {{0, 0, 20}, {4.5, 0, 20}, {4.5, -16, 20}, {0, -16, 20}});
  AppendPolygon(expected, {{0, 0, 0}, {4.5, 0, 0}, {4.5, 0, 20}, {0, 0, 20}});
  AppendPolygon(expected, {{4.5, 0, 0}, {4.5, -16, 0}, {4.5, -16, 20}, {4.5, 0, 20}});
  AppendPolygon(expected, {{4.5, -16, 0}, {0, -16, 0}, {0, -16, 20}, {4.5, -16, 20}});
  // The fourth wall joins corner 4 (0, -16) to corner 1 (0, 0).
  AppendPolygon(expected, {{0, -16, 0}, {0, 0, 0}, {0, 0, 20}, {0, -16, 20}});
  expected.push_back(Translatef(44, 78, 0));

  EXPECT_TRUE(SameCalls(gl_recorder::Calls(), expected));
}

}  // namespace
