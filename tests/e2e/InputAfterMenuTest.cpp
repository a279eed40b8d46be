// Input that arrives together with the Esc that closes a menu: typed keys still turn the
// logo, and a close request still ends the program. (The toolkit hides a finished menu
// before it lets go of the keyboard; events in between must not be lost.)
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

constexpr long kSame = 20;
constexpr long kDifferent = 2000;

class InputAfterMenu : public testing::Test, protected LinuxProgramOnItsOwnScreen {
protected:
  void SetUp() override {
    ASSERT_TRUE(Shown());
    client.Focus(main);
    atRest = CaptureSettled(client, main, surface);
    ASSERT_GT(NonWhitePixels(atRest.image), 10000) << "no logo shown";
  }

  // Opens the help menu and waits until it shows.
  void OpenMenu() {
    const auto before = client.TopLevels();
    client.TypeKey(XK_j, {XK_Alt_L});
    ASSERT_TRUE(client.WaitForWindow([&](Window w) {
      return w != main && client.IsShown(w) && std::find(before.begin(), before.end(), w) == before.end();
    })) << "the help menu did not open";
  }

  Picture atRest;
};

TEST_F(InputAfterMenu, KeysTypedWithTheClosingEscTurnTheLogo) {
  OpenMenu();
  client.TypeKey(XK_Escape);
  for (int i = 0; i < 18; ++i) client.TypeKey(XK_x);
  const Picture quarter = CaptureSettled(client, main, surface);
  EXPECT_GT(ClearlyDifferingPixels(quarter, atRest), kDifferent) << "the keys typed after Esc were lost";

  // 72 presses in all make a full turn, if none was lost; these come right after the Esc
  // that closed the menu opened to read the picture above.
  for (int i = 0; i < 54; ++i) client.TypeKey(XK_x);
  EXPECT_LE(ClearlyDifferingPixels(CaptureSettled(client, main, surface), atRest), kSame) << "some x were lost";
}

TEST_F(InputAfterMenu, ACloseRequestRightAfterTheClosingEscEndsTheProgram) {
  OpenMenu();
  client.TypeKey(XK_Escape);
  client.RequestClose(main);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(30)), 0) << program.Stderr();
}

}  // namespace
