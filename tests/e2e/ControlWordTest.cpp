// The check of the 32-bit program's x87 control word takes the word as hardware and
// emulators keep it, and nothing else.
#include <gtest/gtest.h>

#include "tests/support/FloatingPointState.h"

namespace {

TEST(Win32ControlWord, AcceptsTheWordWithTheReservedBitEitherWay) {
  EXPECT_TRUE(IsWin32ProgramControlWord(0x133F));  // as loaded, kept by QEMU
  EXPECT_TRUE(IsWin32ProgramControlWord(0x137F));  // as real processors read it back
}

TEST(Win32ControlWord, RefusesAnyOtherMaskPrecisionRoundingOrInfinityControl) {
  struct Case {
    std::uint16_t word;
    const char* what;
  };
  const Case refused[] = {
      {0x1332, "the run time's default: invalid, division by zero and overflow unmasked"},
      {0x033F, "projective infinity"},
      {0x133E, "invalid operation unmasked"},
      {0x123F, "53-bit precision"},
      {0x173F, "rounding down"},
      {0x0000, "nothing masked"},
      {0x137E, "invalid operation unmasked, reserved bit set"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(IsWin32ProgramControlWord(c.word)) << std::hex << c.word << ": " << c.what;
  }
}

}  // namespace
