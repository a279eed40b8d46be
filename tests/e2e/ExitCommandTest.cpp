// "&Sair" on the real program: the end, at once, with exit code 0 and nothing asked.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/ProgramSession.h"

namespace {

using ExitCommand = ProgramKindSession;

TEST_P(ExitCommand, EndsTheProgramAtOnceWithCodeZero) {
  Type("xyz");
  ASSERT_TRUE(OpenMenu(XK_a));  // "&Arquivo", then "&Sair"
  Type(XK_s);

  EXPECT_EQ(program->WaitForExit(std::chrono::seconds(5)), 0) << program->Stderr();
  EXPECT_EQ(program->Stderr(), "");
}

VEIROSA_FOR_EACH_PROGRAM(ExitCommand);

}  // namespace
