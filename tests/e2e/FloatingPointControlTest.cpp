// The running program's floating-point control registers, read from its main thread after
// it has drawn a few turned frames: every exception stays masked, so a division by zero
// or an invalid operation in its arithmetic or in OpenGL's gives an infinity or a
// not-a-number, never an exception. The 32-bit Windows program holds the whole x87
// control word 133F hex (also 64-bit precision, rounding to nearest, affine infinity),
// with the reserved bit 6 as the processor keeps it.
#include <gtest/gtest.h>

#include <variant>

#include "tests/e2e/ProgramSession.h"
#include "tests/support/FloatingPointState.h"

namespace {

constexpr std::uint16_t kX87ExceptionMasks = 0x3F;
constexpr std::uint32_t kSseExceptionMasks = 0x1F80;

using FloatingPointControlOfTheProgram = ProgramKindSession;

TEST_P(FloatingPointControlOfTheProgram, KeepsEveryExceptionMaskedWhileTheLogoTurns) {
  Type("xxyyzz");
  Settled();
  // Under Wine the window belongs to the process that runs the .exe; its first thread is
  // the program's only one of its own (Mesa may add threads that draw).
  const auto pid = client->WindowPid(mainWindow);
  ASSERT_TRUE(pid && program->IsOwnProcess(*pid)) << "the window's process is not the program's";

  const auto state = ReadFloatingPointControl(*pid);
  ASSERT_TRUE(std::holds_alternative<FloatingPointControl>(state))
      << "the program's registers could not be read: " << std::get<std::string>(state);
  const FloatingPointControl control = std::get<FloatingPointControl>(state);
  EXPECT_EQ(control.x87ControlWord & kX87ExceptionMasks, kX87ExceptionMasks)
      << std::hex << "x87 control word " << control.x87ControlWord;
  EXPECT_EQ(control.mxcsr & kSseExceptionMasks, kSseExceptionMasks) << std::hex << "MXCSR " << control.mxcsr;
  if (Kind().name == "win32") {
    EXPECT_TRUE(IsWin32ProgramControlWord(control.x87ControlWord))
        << std::hex << "x87 control word " << control.x87ControlWord << ", not 133F (or 137F on hardware)";
  }

  Type("x");  // and it runs on after being looked at
  EXPECT_FALSE(program->WaitForExit(std::chrono::milliseconds(500)).has_value());
}

VEIROSA_FOR_EACH_PROGRAM(FloatingPointControlOfTheProgram);

}  // namespace
