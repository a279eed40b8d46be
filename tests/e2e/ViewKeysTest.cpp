// Turning the logo from the keyboard and putting it back, seen on the real program's window.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ProgramSession.h"

namespace {

// Same picture up to a few pixels along edges; a turn by 90 degrees changes far more.
constexpr long kSame = 60;
constexpr long kDifferent = 5000;

using ViewKeys = ProgramKindSession;

TEST_P(ViewKeys, EighteenXTurnTheLogoAQuarterAndEscOrTheResetCommandPutItBack) {
  Type(std::string(18, 'x'));
  const Picture quarter = Settled();
  EXPECT_GT(ClearlyDifferingPixels(quarter, atRest), kDifferent);

  Type(XK_Escape);
  EXPECT_LE(ClearlyDifferingPixels(Settled(), atRest), kSame) << "Esc";

  Type(std::string(18, 'X'));
  EXPECT_LE(ClearlyDifferingPixels(Settled(), quarter), kSame) << "the same turn again";

  ChooseFromMenu(XK_a, XK_p);  // "&Arquivo", "&Posição Inicial"
  EXPECT_LE(ClearlyDifferingPixels(Settled(), atRest), kSame) << "the reset command";
}

VEIROSA_FOR_EACH_PROGRAM(ViewKeys);

}  // namespace
