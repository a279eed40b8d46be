// A failed context step's message: the step's text directly followed by the error code
// as an unsigned decimal number.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/PlatformError.h"

namespace {

// The digits are written out by hand rather than formatted from the code, so the expectation does
// not depend on another conversion.
struct CodeCase {
  uint32_t code;
  const char* digits;
};

std::ostream& operator<<(std::ostream& out, const CodeCase& c) { return out << c.code; }

class ContextFailureCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ContextFailureCode, FollowsTheTextAsUnsignedDigits) {
  EXPECT_EQ(ContextFailureText("wglCreateContext failed", GetParam().code),
            std::string("wglCreateContext failed") + GetParam().digits);
}

// 0x7FFFFFFF and 0x80000000 lie on either side of the signed limit: formatted as signed, the
// second would read -2147483648 and 0xFFFFFFFF would read -1.
INSTANTIATE_TEST_SUITE_P(Codes, ContextFailureCode,
                         testing::Values(CodeCase{0, "0"}, CodeCase{2, "2"}, CodeCase{2000, "2000"},
                                         CodeCase{0x7FFFFFFFu, "2147483647"}, CodeCase{0x80000000u, "2147483648"},
                                         CodeCase{0xFFFFFFFFu, "4294967295"}));

// FailContextStep is given only the text, so the 2000 in the message has to come from the error
// set just before. The full stop belongs to the box text, not to the exception.
TEST(ContextFailure, RaisesTheLastPlatformErrorAndTheBoxEndsItWithAFullStop) {
  SetLastPlatformError(2000);
  try {
    FailContextStep("wglCreateContext failed");
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "wglCreateContext failed2000");
    EXPECT_EQ(ErrorBoxText(error.what()), "wglCreateContext failed2000.");
  }
}

}  // namespace
