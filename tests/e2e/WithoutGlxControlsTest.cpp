// Without GLX on the X server, once the error box is closed: the white main window's menu
// and keys still work, and both ways of ending give exit code 0.
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

// Takes the program through one whole session on a server without GLX, once per way of ending:
// error box, blank main window, information box opened from the menu, a key that must do nothing,
// then the ending. The steps share one program and build on each other, since each box must be
// closed before the window behind it is used. The cases differ only in the stored function called
// last.
struct Ending {
  const char* name;
  std::function<void(TestDisplayClient&, Window mainWindow)> end;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the object's
// bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending kEndings[] = {
    {"CloseRequest", [](TestDisplayClient& client, Window main) { client.RequestClose(main); }},
    {"MenuSair",
     [](TestDisplayClient& client, Window) {
       client.TypeKey(XK_a, {XK_Alt_L});  // "&Arquivo", then "&Sair"
       client.TypeKey(XK_s);
     }},
};

class WithoutGlxControls : public testing::TestWithParam<Ending> {};

TEST_P(WithoutGlxControls, MenuAndKeysStillWorkAndTheProgramEndsWithCodeZero) {
  XvfbServer server(ServerWithScreen(1024, 768, false));
  TestDisplayClient client(server.Display());
  ProgramUnderTest program(server.Display());

  const auto errorBox = WaitForBox(client, program);
  ASSERT_TRUE(errorBox) << "no error box; stderr: " << program.Stderr();
  // With no waiting time this asks about the present moment, so it must come before Enter closes
  // the box.
  EXPECT_FALSE(client.WaitForWindow(program, kCaption, std::chrono::milliseconds(0)))
      << "the main window must wait for the error box";
  client.Focus(*errorBox);
  client.TypeKey(XK_Return);
  EXPECT_TRUE(WaitUntilHidden(client, *errorBox)) << "Enter did not close the error box";

  const auto main = WaitForMainWindow(client, program);
  ASSERT_TRUE(main) << program.Stderr();
  EXPECT_EQ(OpenGLSurfaceOf(client, *main), 0u) << "no OpenGL surface is expected without GLX";
  const WindowGeometry geometry = client.Geometry(*main);
  // Starts below the menu bar and is shorter by the same height, so it ends at the window's bottom
  // edge.
  const PixelRect clientArea{0, kMenuBarHeight, geometry.width, geometry.height - kMenuBarHeight};
  EXPECT_TRUE(WaitUntil([&] {
    const RgbImage image = client.Capture(*main);
    // An empty capture has no pixels to count as non-white, so it is ruled out first and tried
    // again.
    return !image.rgb.empty() && NonWhitePixels(Picture{image, {}}, clientArea) == 0;
  })) << "the client area did not turn white";

  client.Focus(*main);
  client.TypeKey(XK_j, {XK_Alt_L});  // "A&juda", then "&Manual do usuário"
  client.TypeKey(XK_m);
  const auto manual = WaitForBox(client, program);
  ASSERT_TRUE(manual) << "no information box; stderr: " << program.Stderr();
  client.Focus(*manual);
  client.TypeKey(XK_Return);
  EXPECT_TRUE(WaitUntilHidden(client, *manual)) << "Enter did not close the information box";

  client.Focus(*main);
  // Taken only after the information box is hidden, so that a difference from the later picture
  // comes from the x key.
  const Picture before = CaptureSettled(client, *main, *main);
  client.TypeKey(XK_x);
  const Picture after = CaptureSettled(client, *main, *main);
  ASSERT_FALSE(after.image.rgb.empty()) << "the program no longer answers; stderr: " << program.Stderr();
  EXPECT_EQ(ClearlyDifferingPixels(before, after), 0) << "x must change nothing without a rendering context";
  EXPECT_EQ(NonWhitePixels(after, clientArea), 0) << "after x";
  // No exit code yet means still running; otherwise an exit caused by x could pass for the ending
  // tested next.
  EXPECT_FALSE(program.WaitForExit(std::chrono::milliseconds(0))) << program.Stderr();

  GetParam().end(client, *main);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(30)), 0) << program.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Endings, WithoutGlxControls, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

}  // namespace
