// Floating-point exceptions stay masked: a division by zero or an invalid operation
// gives an infinity or a NaN and never stops the program.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>

#include "platform/FloatingPoint.h"

namespace {

// Opaque to the optimiser, so the divisions happen at run time.
volatile double zero = 0.0;
volatile long double longZero = 0.0L;

bool ArithmeticGoesOn() {
  const double positive = 1.0 / zero;
  const double negative = -1.0 / zero;
  const double invalid = zero / zero;
  const double overflow = DBL_MAX * (2.0 + zero);
  const long double x87 = 1.0L / longZero;  // long double goes through the x87 unit
  const long double x87Invalid = longZero / longZero;
  return std::isinf(positive) && positive > 0 && std::isinf(negative) && negative < 0 && std::isnan(invalid) &&
         std::isinf(overflow) && std::isinf(x87) && std::isnan(x87Invalid);
}

void UnmaskLikeAStrictRunTime() { feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW); }

TEST(FloatingPointDeathTest, UnmaskedDivisionByZeroTraps) {
  // Shows that the test below would see a trap.
  EXPECT_EXIT(
      {
        UnmaskLikeAStrictRunTime();
        std::exit(ArithmeticGoesOn() ? 0 : 1);
      },
      testing::KilledBySignal(SIGFPE), "");
}

TEST(FloatingPointDeathTest, AfterMaskingDivisionByZeroGivesInfinityAndZeroByZeroNaN) {
  EXPECT_EXIT(
      {
        UnmaskLikeAStrictRunTime();
        MaskFloatingPointExceptions();
        std::exit(FloatingPointExceptionsMasked() && ArithmeticGoesOn() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
