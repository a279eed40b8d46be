// The real program on an X server without GLX: the error box comes first, titled with the
// application title and typed as a dialog of no window, and after it the white main window,
// which still ends the program normally.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/WindowManagerView.h"

namespace {

struct Executable {
  const char* name;
  const char* fileName;  // a renamed copy, or nullptr for the built program
  const char* title;
  const char* titleType;  // WM_NAME's encoding: STRING for Latin-1, COMPOUND_TEXT beyond
};

std::ostream& operator<<(std::ostream& out, const Executable& executable) { return out << executable.name; }

class WithoutGlx : public testing::TestWithParam<Executable> {};

TEST_P(WithoutGlx, ShowsTheErrorBoxFirstThenAWhiteWindowThatClosesWithCodeZero) {
  XvfbServer server(ServerWithScreen(1024, 768, false));
  TestDisplayClient client(server.Display());
  std::unique_ptr<RenamedExecutable> renamed;
  if (GetParam().fileName) renamed = std::make_unique<RenamedExecutable>(GetParam().fileName);
  ProgramUnderTest program(server.Display(), renamed ? renamed->Path() : VeirosaExecutable());

  const auto box = client.WaitForWindow(program, GetParam().title);
  ASSERT_TRUE(box) << "no error box titled " << GetParam().title << "; stderr: " << program.Stderr();
  for (Window window : client.TopLevels())
    EXPECT_FALSE(client.IsShown(window) && client.WindowName(window) == kCaption) << "main window shown too early";

  // Window managers take it as a dialog, of no window yet, titled in an encoding they decode.
  Display* display = client.Native();
  const DecodedName name = ReadWmName(display, *box);
  EXPECT_EQ(name.type, GetParam().titleType);
  EXPECT_EQ(name.text, std::string(GetParam().title));
  EXPECT_EQ(ReadTransientFor(display, *box), std::nullopt);
  EXPECT_EQ(ReadWindowTypes(display, *box), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
  const MotifFunctions functions = ReadMotifFunctions(display, *box);
  EXPECT_TRUE(functions.move && functions.close);
  EXPECT_FALSE(functions.minimize || functions.maximize || functions.resize);

  client.Focus(*box);
  client.TypeKey(XK_Return);
  EXPECT_TRUE(WaitUntilHidden(client, *box)) << "Enter did not close the box";

  const auto window = client.WaitForWindow(program, kCaption);
  ASSERT_TRUE(window) << program.Stderr();
  EXPECT_TRUE(WaitUntil([&] { return ClientAreaIsWhite(client.Capture(*window)); }));

  client.RequestClose(*window);
  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
  EXPECT_EQ(program.Stderr(), "");
}

// The error box shows before any window, so it reads the desktop's scale itself: at 200 %
// twice as large, its icon too, as the window after it.
struct ErrorBoxSeen {
  WindowGeometry box;
  long redPixels = 0;  // the icon's
  WindowGeometry window;
};

ErrorBoxSeen SeeErrorBox(XvfbServer& server, TestDisplayClient& client, const std::string& resources) {
  SCOPED_TRACE(resources.empty() ? "no Xft.dpi" : resources);
  client.SetResources(resources);
  ProgramUnderTest program(server.Display());
  ErrorBoxSeen seen;
  const auto box = WaitForBox(client, program);
  if (!box) {
    ADD_FAILURE() << "no error box; stderr: " << program.Stderr();
    return seen;
  }
  seen.box = client.Geometry(*box);
  RgbImage shown;
  WaitUntil([&] {  // drawn once the same picture shows twice in a row
    const RgbImage previous = shown;
    shown = client.Capture(*box);
    return !previous.rgb.empty() && shown.rgb == previous.rgb;
  });
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const unsigned char* p = shown.At(x, y);
      seen.redPixels += p[0] > 200 && p[1] < 80 && p[2] < 80;
    }
  client.Focus(*box);
  client.TypeKey(XK_Return);
  EXPECT_TRUE(WaitUntilHidden(client, *box)) << "Enter did not close the box";
  if (const auto window = client.WaitForWindow(program, kCaption)) {
    seen.window = client.Geometry(*window);
    client.RequestClose(*window);
  }
  EXPECT_EQ(program.WaitForExit(), 0) << program.Stderr();
  return seen;
}

TEST(WithoutGlxOnAScaledDesktop, ShowsTheErrorBoxAndTheWindowTwiceAsLargeAt192Dpi) {
  XvfbServer server(ServerWithScreen(2560, 1600, false));
  TestDisplayClient client(server.Display());
  const ErrorBoxSeen at100 = SeeErrorBox(server, client, "");
  const ErrorBoxSeen at200 = SeeErrorBox(server, client, "Xft.dpi: 192\n");

  EXPECT_EQ(at100.window.width, kClientWidth);
  EXPECT_EQ(at200.window.width, 2 * kClientWidth);
  // Its text's width follows the font's, which grows about as much.
  EXPECT_NEAR(at200.box.width, 2 * at100.box.width, 0.1 * at100.box.width);
  EXPECT_NEAR(at200.box.height, 2 * at100.box.height, 0.1 * at100.box.height);
  EXPECT_GT(at100.redPixels, 500) << "no error icon";
  const double red100 = static_cast<double>(at100.redPixels), red200 = static_cast<double>(at200.redPixels);
  EXPECT_NEAR(red200, 4 * red100, 0.5 * red100) << "the icon is not twice as large";
}

INSTANTIATE_TEST_SUITE_P(
    Executables, WithoutGlx,
    testing::Values(Executable{"Built", nullptr, "veirosa", "STRING"},
                    Executable{"Renamed", "DEMO.V2.EXE", "Demo", "STRING"},
                    // "Вейроса"
                    Executable{"RenamedInCyrillic", "\xD0\x92\xD0\xB5\xD0\xB9\xD1\x80\xD0\xBE\xD1\x81\xD0\xB0",
                               "\xD0\x92\xD0\xB5\xD0\xB9\xD1\x80\xD0\xBE\xD1\x81\xD0\xB0", "COMPOUND_TEXT"}),
    [](const testing::TestParamInfo<Executable>& p) { return std::string(p.param.name); });

}  // namespace
