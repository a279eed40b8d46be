// The 32-bit program sets the whole x87 control word when it starts: read here from its
// running main thread, as the drawing code meets it, not from the code that sets it.
#include <gtest/gtest.h>

#include "tests/e2e/ProgramSession.h"

namespace {

using RunningControlWord = ProgramKindSession;

TEST_P(RunningControlWord, MasksEveryExceptionWith64BitPrecisionRoundingToNearestAndAffineInfinity) {
  if (!FileExists(VEIROSA_CONTROL_WORD_PROBE))
    GTEST_SKIP() << VEIROSA_CONTROL_WORD_PROBE " is missing: it needs MinGW-w64 for i686 when configured";
  const CommandResult probe = RunBeside(Kind(), server->Display(), VEIROSA_CONTROL_WORD_PROBE, "'KT 318'");
  EXPECT_EQ(probe.status, 0);
  EXPECT_EQ(probe.output, "133F\n");
}

// Only the 32-bit program computes with the x87; the 64-bit one with SSE.
INSTANTIATE_TEST_SUITE_P(Programs, RunningControlWord, testing::Values(Win32Program()),
                         [](const testing::TestParamInfo<ProgramKind>& row) { return row.param.name; });

}  // namespace
