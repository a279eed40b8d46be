// The X server going away while the program is busy: in a box's own event loop, or with
// large frames being drawn. The program must leave at once with its message and code 1,
// not hang and not die of a signal.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

struct BusyState {
  const char* name;
  bool glx;
  // Brings the running program into the state; false when it could not.
  std::function<bool(TestDisplayClient&, ProgramUnderTest&)> reach;
};

void PrintTo(const BusyState& state, std::ostream* out) { *out << state.name; }

bool ErrorBoxOpen(TestDisplayClient& client, ProgramUnderTest& program) {
  return WaitForBox(client, program).has_value();
}

bool InformationBoxOpen(TestDisplayClient& client, ProgramUnderTest& program) {
  const auto main = WaitForMainWindow(client, program);
  if (!main) return false;
  client.Focus(*main);
  client.TypeKey(XK_j, {XK_Alt_L});  // "A&juda", then "&Compoenentes do Grupo"
  client.TypeKey(XK_c);
  return WaitForBox(client, program).has_value();
}

// Many resizes to sizes larger than the screen, all handed to the server: the program
// is drawing large frames, one for each, when the server goes.
bool LargeFramesUnderWay(TestDisplayClient& client, ProgramUnderTest& program) {
  const auto main = WaitForMainWindow(client, program);
  if (!main) return false;
  const Window surface = WaitForOpenGLSurface(client, *main);
  if (!surface || !WaitUntil([&] { return NonWhitePixels(client.Capture(surface)) > 0; })) return false;
  for (int i = 0; i < 40; ++i)
    XResizeWindow(client.Native(), *main, i % 2 ? 3000u : 2900u, i % 2 ? 2500u : 2400u);
  XSync(client.Native(), False);
  return true;
}

const BusyState kStates[] = {
    {"ErrorBoxOpenWithoutGlx", false, ErrorBoxOpen},
    {"InformationBoxOpen", true, InformationBoxOpen},
    {"LargeFramesUnderWay", true, LargeFramesUnderWay},
};

class LostServer : public testing::TestWithParam<BusyState> {};

TEST_P(LostServer, EndsTheProgramAtOnceWithItsMessageAndCodeOne) {
  XvfbServer server(ServerWithScreen(1024, 768, GetParam().glx));
  ProgramUnderTest program(server.Display());
  {
    // Gone before the server is: its own connection would end this test process.
    TestDisplayClient client(server.Display());
    ASSERT_TRUE(GetParam().reach(client, program)) << "state not reached; stderr: " << program.Stderr();
  }
  ASSERT_FALSE(program.WaitForExit(std::chrono::milliseconds(0))) << "ended too early: " << program.Stderr();

  const auto killed = std::chrono::steady_clock::now();
  server.Kill();
  const auto code = program.WaitForExit(std::chrono::seconds(15));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
  RecordProperty("seconds_to_exit", std::to_string(seconds));

  ASSERT_TRUE(code) << "still running 15 s after the server went; stderr: " << program.Stderr();
  EXPECT_EQ(*code, 1) << "a negative code is the signal that ended it; stderr: " << program.Stderr();
  EXPECT_NE(program.Stderr().find("lost the connection to the X server"), std::string::npos) << program.Stderr();
}

INSTANTIATE_TEST_SUITE_P(States, LostServer, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<BusyState>& p) { return std::string(p.param.name); });

}  // namespace
