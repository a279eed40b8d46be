// Started without a usable X display, or losing it while it runs, the program says so in
// one line and ends with an error code, without crashing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "tests/e2e/TestScreens.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"

namespace {

// Runs the program against displays it cannot open, then against a virtual server killed under it,
// and judges it by exit code and standard error. The parameterized test covers the start; the last
// test first waits for the window, so that a working connection is what gets lost.
struct MissingDisplay {
  const char* name;
  const char* display;  // "" leaves DISPLAY unset
};

std::ostream& operator<<(std::ostream& out, const MissingDisplay& missing) { return out << missing.name; }

class WithoutDisplay : public testing::TestWithParam<MissingDisplay> {};

TEST_P(WithoutDisplay, ExplainsInOneLineAndEndsWithAnErrorCode) {
  ProgramUnderTest program(GetParam().display);
  const auto code = program.WaitForExit();
  ASSERT_TRUE(code) << "still running";
  EXPECT_GT(*code, 0) << "a negative code is a signal";

  const std::string text = program.Stderr();
  // One newline in all, and below it must be the last character: no second line, finished or not,
  // may follow.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_EQ(text.back(), '\n');
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_NE(lower.find("display"), std::string::npos) << text;
  // Searches the text as written, not its lowercase copy: the message must quote the display name
  // unchanged, such as :999.
  EXPECT_NE(text.find(GetParam().display), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Displays, WithoutDisplay,
                         testing::Values(MissingDisplay{"Unset", ""}, MissingDisplay{"NoServer", ":999"}),
                         [](const testing::TestParamInfo<MissingDisplay>& p) { return std::string(p.param.name); });

TEST(LostDisplay, EndsTheProgramWithOneLineAndCodeOne) {
  XvfbServer server(ServerWithScreen(1024, 768));
  ProgramUnderTest program(server.Display());
  {
    // Its own block destroys this client before the server is killed; by default Xlib ends a
    // process whose connection breaks, here the test itself.
    TestDisplayClient client(server.Display());
    ASSERT_TRUE(client.WaitForWindow(program, kCaption)) << program.Stderr();
  }
  server.Kill();

  // A program still running gives no code, which is unequal to 1 and fails too.
  EXPECT_EQ(program.WaitForExit(), 1);
  const std::string text = program.Stderr();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("lost the connection"), std::string::npos) << text;
}

}  // namespace
