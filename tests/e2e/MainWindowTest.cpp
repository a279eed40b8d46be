// The main window of the real program as the X server sees it, and how the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <X11/Xutil.h>

#include "tests/e2e/TestScreens.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/WindowManagerView.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

// GoogleTest prints a case's parameter with this operator; without it a failing size would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScreenSize& size) {
  return out << size.width << "x" << size.height;
}

// Exact white only: a channel at 254 already makes the pixel count as not white.
bool IsWhite(const unsigned char* pixel) { return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255; }

// The program running on its own server with a screen of this size.
struct ProgramOnScreen {
  explicit ProgramOnScreen(ScreenSize size)
      : server(ServerWithScreen(size.width, size.height)), client(server.Display()), program(server.Display()) {}

  // A missing window is recorded as a failure here, but ADD_FAILURE does not leave the calling
  // test. Each caller therefore has to stop by itself when it gets None, before using the window.
  Window MainWindow() {
    const auto window = client.WaitForWindow(program, kCaption);
    if (!window) ADD_FAILURE() << "no main window; stderr: " << program.Stderr();
    return window.value_or(None);
  }

  // The order of these three members matters. The server is built first because the other two need
  // its display name. Destruction runs backwards, so the program and the client are gone before
  // the server is; a client still connected when its server went would end the test process.
  XvfbServer server;
  TestDisplayClient client;
  ProgramUnderTest program;
};

// GoogleTest builds a new fixture for each test, so every test here starts with a fresh server and
// program, and one that ends the program does not disturb the next.
class RunningProgram : public testing::Test, protected ProgramOnScreen {
protected:
  RunningProgram() : ProgramOnScreen({1024, 768}) {}
};

class CentredWindow : public testing::TestWithParam<ScreenSize>, protected ProgramOnScreen {
protected:
  // The parameter can be read this early because GoogleTest sets it before it constructs the
  // fixture.
  CentredWindow() : ProgramOnScreen(GetParam()) {}
};

TEST_F(RunningProgram, ShowsItsCaptionAndA600By480ClientAreaBelowTheMenuBar) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  EXPECT_EQ(client.WindowName(window), kCaption);  // found by pid, compared byte for byte

  const WindowGeometry outer = client.Geometry(window);
  EXPECT_EQ(outer.width, kClientWidth);
  EXPECT_EQ(outer.height, kClientHeight + kMenuBarHeight);

  const auto children = client.Children(window);
  // The client area is recognised by its size alone. Its position is checked afterwards, so a
  // misplaced area is reported as such and not as missing.
  const auto client600x480 = std::find_if(children.begin(), children.end(), [&](Window child) {
    const WindowGeometry area = client.Geometry(child);
    return area.width == kClientWidth && area.height == kClientHeight;
  });
  ASSERT_NE(client600x480, children.end()) << "no child window of 600 x 480";
  const WindowGeometry area = client.Geometry(*client600x480);
  // Offsets within the main window, not on the screen, where a window 600 wide centred on 1024
  // starts at x 212.
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.y, kMenuBarHeight);
  EXPECT_TRUE(client.IsShown(*client600x480));
}

// What window managers read: twm and its kin only WM_NAME and WM_ICON_NAME, which must
// decode to the caption; and a position the program chose, which they may improve on.
TEST_F(RunningProgram, TellsWindowManagersItsCaptionAndThatTheProgramChoseItsPosition) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  Display* display = client.Native();

  const DecodedName name = ReadWmName(display, window);
  EXPECT_EQ(name.type, "STRING") << "the caption is Latin-1";
  EXPECT_EQ(name.text, kCaption);
  const DecodedName iconName = ReadWmIconName(display, window);
  EXPECT_EQ(iconName.type, "STRING");
  EXPECT_EQ(iconName.text, kCaption);

  const auto flags = ReadNormalHintsFlags(display, window);
  ASSERT_TRUE(flags) << "no WM_NORMAL_HINTS";
  EXPECT_TRUE(*flags & PPosition);
  EXPECT_FALSE(*flags & USPosition);
  EXPECT_TRUE(*flags & PMinSize) << "the rest of the size hints stays";
  // A main window belongs to no other window and declares no type, unlike the information boxes,
  // which are dialogs of it.
  EXPECT_FALSE(ReadTransientFor(display, window));
  EXPECT_EQ(ReadWindowTypes(display, window), std::vector<std::string>{});
}

TEST_P(CentredWindow, IsCentredOnTheScreenByItsOuterSize) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  const WindowGeometry outer = client.Geometry(window);
  // Integer division drops the odd half pixel: on a screen 1023 wide, 423 are left over and x is
  // 211. On the 480 high screen the menu bar makes the window taller than the screen, so the
  // difference is negative and y is held at 0.
  EXPECT_EQ(outer.x, std::max((GetParam().width - outer.width) / 2, 0));
  EXPECT_EQ(outer.y, std::max((GetParam().height - outer.height) / 2, 0));
}

TEST_F(RunningProgram, DrawsAMenuBarAboveTheClientArea) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  // The bar's background is not white, and its captions make it more than one colour.
  const bool drawn = WaitUntil([&] {
    const RgbImage image = client.Capture(window);
    // A capture smaller than the bar is tried again, since the loops below read all of the bar's
    // rows.
    if (image.width < kClientWidth || image.height < kMenuBarHeight) return false;
    int white = 0, differentFromFirst = 0;
    for (int y = 0; y < kMenuBarHeight; ++y)
      for (int x = 0; x < image.width; ++x) {
        white += IsWhite(image.At(x, y));
        differentFromFirst += !std::equal(image.At(x, y), image.At(x, y) + 3, image.At(0, 0));
      }
    // In a window 600 wide this allows fewer than 60 white pixels per row of the bar on average.
    // The second condition rejects a bar that is filled with its background but has no captions
    // yet.
    return white < image.width * kMenuBarHeight / 10 && differentFromFirst > 0;
  });
  EXPECT_TRUE(drawn);
}

TEST_F(RunningProgram, OpensTheFirstMenuWhenItsCaptionIsClickedAndClosesItWithEsc) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  // Used twice: to find the opened menu, and later to establish that no such window is left.
  auto otherWindowShown = [&](Window other) {
    return other != window && client.IsWindowOf(other, program) && client.IsShown(other);
  };
  const WindowGeometry outer = client.Geometry(window);
  client.Click(outer.x + 20, outer.y + kMenuBarHeight / 2);
  ASSERT_TRUE(client.WaitForWindow(otherWindowShown)) << "no menu opened";

  client.TypeKey(XK_Escape);
  EXPECT_TRUE(WaitUntil([&] {
    const auto windows = client.TopLevels();
    return std::none_of(windows.begin(), windows.end(), otherWindowShown);
  }));
  // A program that had ended would have no windows either, so the wait above would pass; this
  // tells the two apart.
  EXPECT_FALSE(program.WaitForExit(std::chrono::milliseconds(0))) << "Esc ended the program";
}

TEST_F(RunningProgram, EndsWithCodeZeroWhenItsWindowIsClosed) {
  const Window window = MainWindow();
  ASSERT_NE(window, None);
  client.RequestClose(window);
  // A program still running when the wait is over gives an empty result, which does not equal 0,
  // so it fails here too.
  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
  EXPECT_EQ(program.Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, CentredWindow,
                         testing::Values(ScreenSize{1024, 768}, ScreenSize{1023, 767}, ScreenSize{640, 480}),
                         [](const testing::TestParamInfo<ScreenSize>& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
