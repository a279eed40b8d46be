// Non-finite parameters go through the solids unchanged, in every position.
// Where nothing but a rounding to single precision or a product with a finite
// non-zero number meets them, no floating-point exception may even be flagged:
// the test runs those with the invalid, division-by-zero and overflow traps on,
// so any such operation would end the process. An infinite angle or an infinite
// radius times a zero sine makes IEEE arithmetic itself invalid; those run with
// the exceptions masked, as the program runs, and must yield NaN, not a crash.

#include "tests/primitives/CallSequence.h"
#include "tests/primitives/ExpectedSolidCalls.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <fenv.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using expected_calls::Solid;

constexpr int kTrappedExceptions = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

class FloatingPointTraps {
public:
  FloatingPointTraps() {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(kTrappedExceptions);
  }
  ~FloatingPointTraps() {
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
  }
  FloatingPointTraps(const FloatingPointTraps&) = delete;
  FloatingPointTraps& operator=(const FloatingPointTraps&) = delete;
};

struct SolidShape {
  Solid solid;
  std::vector<std::string> parameters;
  std::vector<double> finiteArgs;  // angles off the axes, so no sine or cosine is 0
  std::vector<std::string> invalidWhenInfinite;
};

// Angles keep clear of the axes: with them, an infinite radius only ever meets
// a finite non-zero cosine or sine.
const SolidShape kShapes[] = {
    {Solid::kTrianglePrism,
     {"TX", "TY", "X1", "Y1", "X2", "Y2", "X3", "Y3", "Depth"},
     {3, 4, 0, 0, 4, 0, 0, 3, 20},
     {}},
    {Solid::kQuadPrism,
     {"TX", "TY", "X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4", "Depth"},
     {3, 4, 0, 0, 4, 0, 4, 3, 0, 3, 20},
     {}},
    {Solid::kArcBand,
     {"TX", "TY", "CX1", "CY1", "R1", "Start1", "Sweep1", "CX2", "CY2", "R2", "Start2", "Sweep2", "Depth"},
     {1, 2, 0.5, 0.5, 10, 30, 50, -0.5, 0.5, 20, 25, 55, 20},
     {"Start1", "Sweep1", "Start2", "Sweep2"}},
    {Solid::kHubBand,
     {"CX", "CY", "Start", "Sweep", "R", "HubStart", "HubSweep", "HubR", "Depth"},
     {30, 40, 200, 50, 40, 20, 15, 24, 20},
     {"Start", "Sweep", "HubStart", "HubSweep"}},
    {Solid::kCylinder, {"R", "Depth", "TX", "TY", "TZ"}, {7, 20, 31.67, 75.56, 0}, {"R"}},
};

struct NonFiniteCase {
  Solid solid;
  std::string label;
  std::vector<double> args;
  bool trapped;  // run with the traps on
};

std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) { return out << c.label; }

std::vector<NonFiniteCase> AllCases() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* name;
  } values[] = {{nan, "NaN"}, {inf, "PlusInf"}, {-inf, "MinusInf"}};

  std::vector<NonFiniteCase> cases;
  for (const SolidShape& shape : kShapes) {
    for (std::size_t i = 0; i < shape.parameters.size(); ++i) {
      for (const auto& v : values) {
        bool invalid = false;
        for (const std::string& p : shape.invalidWhenInfinite) invalid |= p == shape.parameters[i];
        NonFiniteCase c{shape.solid,
                        expected_calls::NameOf(shape.solid) + "_" + shape.parameters[i] + "_" + v.name,
                        shape.finiteArgs, !(invalid && std::isinf(v.value))};
        c.args[i] = v.value;
        cases.push_back(c);
      }
    }
  }
  return cases;
}

class NonFiniteInput : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteInput, PassesThroughUnchangedWithoutAnException) {
  const NonFiniteCase& c = GetParam();
  const std::vector<gl_recorder::Call> expected = expected_calls::Expected(c.solid, c.args);
  gl_recorder::Clear();
  if (c.trapped) {
    FloatingPointTraps traps;
    expected_calls::Draw(c.solid, c.args);
  } else {
    expected_calls::Draw(c.solid, c.args);
  }
  EXPECT_TRUE(call_sequence::SameCalls(gl_recorder::Calls(), expected, /*anyNaN=*/true));

  // The value must actually show up: at least one argument is non-finite.
  bool seen = false;
  for (const gl_recorder::Call& call : gl_recorder::Calls()) {
    for (double a : call.args) seen |= !std::isfinite(a);
  }
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(EveryParameter, NonFiniteInput, ::testing::ValuesIn(AllCases()),
                         [](const auto& param) { return param.param.label; });

}  // namespace
