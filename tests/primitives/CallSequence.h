// Building the call sequences the solids are expected to issue, and comparing
// them with what the recorder saw, call by call and bit for bit.
#pragma once

#include "math/Pi.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace call_sequence {

using gl_recorder::Call;
using gl_recorder::Vertex;

struct Point {
  double x;
  double y;
};

// Rounds to single precision the way a caller of glVertex3f does. Defined in a
// file of its own on purpose: GCC 12 at -O2 vectorises neighbouring
// double -> float -> double round trips and drops the rounding, so an inline
// static_cast here would build unrounded expectations.
float ToSingle(double value);

inline Vertex At(const Point& p, double z) {
  return Vertex{ToSingle(p.x), ToSingle(p.y), ToSingle(z)};
}

inline Call Translatef(double x, double y, double z) {
  return Call{"glTranslatef", {ToSingle(x), ToSingle(y), ToSingle(z)}};
}

inline Call Translated(double x, double y, double z) { return Call{"glTranslated", {x, y, z}}; }

inline void AppendPolygon(std::vector<Call>& calls, const std::vector<Vertex>& vertices) {
  calls.push_back(Call{"glBegin", {static_cast<double>(GL_POLYGON)}});
  for (const Vertex& v : vertices) calls.push_back(Call{"glVertex3f", {v.x, v.y, v.z}});
  calls.push_back(Call{"glEnd", {}});
}

// Point k of ten equal steps along an arc given in degrees; the degrees are
// turned into radians before the steps are taken.
inline Point ArcPoint(double cx, double cy, double r, double startDeg, double sweepDeg, int k) {
  const double start = startDeg * (kPi / 180.0);
  const double sweep = sweepDeg * (kPi / 180.0);
  const double angle = start + sweep * k / 10.0;
  return Point{cx + r * std::cos(angle), cy + r * std::sin(angle)};
}

// The same, for an arc about the origin: no centre is added.
inline Point HubPoint(double r, double startDeg, double sweepDeg, int k) {
  const double start = startDeg * (kPi / 180.0);
  const double sweep = sweepDeg * (kPi / 180.0);
  const double angle = start + sweep * k / 10.0;
  return Point{r * std::cos(angle), r * std::sin(angle)};
}

// Ring point k of the cylinder: a tenth of a full turn per step, no degrees.
inline Point RingPoint(double r, int k) {
  const double angle = 2.0 * kPi * k / 10.0;
  return Point{r * std::cos(angle), r * std::sin(angle)};
}

// Bitwise, except that any NaN may stand for any other where that is asked for:
// which NaN an operation returns depends on its operand order.
inline bool SameCall(const Call& a, const Call& b, bool anyNaN) {
  if (!anyNaN) return a == b;
  if (a.name != b.name || a.args.size() != b.args.size()) return false;
  for (std::size_t i = 0; i < a.args.size(); ++i) {
    const bool bothNaN = std::isnan(a.args[i]) && std::isnan(b.args[i]);
    if (!bothNaN && Call{"", {a.args[i]}} != Call{"", {b.args[i]}}) return false;
  }
  return true;
}

// Reports the first call that differs, with its neighbourhood, instead of two
// walls of numbers.
inline ::testing::AssertionResult SameCalls(const std::vector<Call>& actual,
                                            const std::vector<Call>& expected,
                                            bool anyNaN = false) {
  const std::size_t common = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!SameCall(actual[i], expected[i], anyNaN)) {
      std::ostringstream out;
      out << "call " << i << " differs: got " << actual[i] << ", expected " << expected[i];
      if (i > 0) out << " (after " << actual[i - 1] << ")";
      return ::testing::AssertionFailure() << out.str();
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "got " << actual.size() << " calls, expected " << expected.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace call_sequence
