// The real program on desktops of every scale (Xft.dpi in the X server's resource database,
// as desktops set it for X11 programs): the window 600 x 480 of the desktop's logical pixels
// and the same picture, only finer; the menu bar, its menus, the boxes and the icon as large
// as the scale asks; and after a resize the picture any program draws at that outer size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/WindowManagerView.h"
#include "tests/support/XvfbServer.h"

namespace {

// Room for the window at 200 %, as on a 200 % desktop's screen.
constexpr int kScreenWidth = 2560;
constexpr int kScreenHeight = 1600;
// An outer size in device pixels, reached by a resize from every scale's window.
constexpr int kResizedWidth = 700;
constexpr int kResizedHeight = 450;
const std::string kTurn = "yyyxx";
constexpr int kLogicalIconSize = 32;

// Two pictures of the same view drawn at one size match to the bit; a reduced picture also
// differs where the reduction blurs an edge, which one pixel's distance allows for.
constexpr long kSame = 20;
constexpr long kDifferent = 5000;

struct ScaleCase {
  const char* name;
  const char* xftDpi;  // nothing in the resource database when null
  double scale;        // what the program is expected to draw at
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

const ScaleCase kScales[] = {
    {"NoXftDpi", nullptr, 1},  // a desktop that sets nothing, or no desktop
    {"Dpi72", "72", 1},        // never smaller than designed
    {"Dpi96", "96", 1},
    {"Dpi144", "144", 1.5},
    {"Dpi192", "192", 2},
};

int Scaled(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

// What one start of the program shows, from start-up to a resize.
struct Seen {
  WindowGeometry outer;  // the main window
  WindowGeometry area;   // the client area's window in it, below the menu bar
  std::vector<IconSize> icons;
  Picture atRest, turned, resized;
  WindowGeometry menuList;  // the help menu's item list
  WindowGeometry box;       // the user's manual box
  bool boxClosed = false;
  int exitCode = -1;
};

WindowGeometry ItemList(TestDisplayClient& client, Window main, const std::vector<Window>& menu, int barHeight) {
  for (Window window : menu)
    if (RectIn(client, window, main).y >= barHeight) return client.Geometry(window);
  return {};
}

// Starts the program on a server of its own whose resource database holds `xftDpi`, and
// takes from it all the tests below compare.
Seen Watch(const char* xftDpi) {
  SCOPED_TRACE(std::string("Xft.dpi: ") + (xftDpi ? xftDpi : "none"));
  Seen seen;
  XvfbServer server(ServerWithScreen(kScreenWidth, kScreenHeight));
  TestDisplayClient client(server.Display());
  client.SetResources(xftDpi ? std::string("Xft.dpi: ") + xftDpi + "\n" : "");
  ProgramUnderTest program(server.Display());
  Window main = 0, surface = 0;
  const testing::AssertionResult shown = WaitForMainWindowAndSurface(client, program, &main, &surface);
  if (!shown) {
    ADD_FAILURE() << shown.message();
    return seen;
  }
  seen.outer = client.Geometry(main);
  seen.area = client.Geometry(surface);
  seen.icons = ReadIconSizes(client.Native(), main);
  MenuStyle menus;
  menus.barHeight = seen.area.y;

  client.Focus(main);
  seen.atRest = CaptureSettled(client, main, surface, std::chrono::seconds(30), menus);
  for (char key : kTurn) client.TypeKey(static_cast<KeySym>(key));
  seen.turned = CaptureSettled(client, main, surface, std::chrono::seconds(30), menus);

  // The help menu ("A&juda"), then its user's manual ("&Manual do usuário"), closed with Enter.
  const std::vector<Window> before = OtherWindows(client, main);
  client.TypeKey(XK_j, {XK_Alt_L});
  seen.menuList = ItemList(client, main, WaitForMenu(client, main, before, std::chrono::seconds(30), menus),
                           menus.barHeight);
  client.TypeKey(XK_m);
  if (const auto box = WaitForBox(client, program)) {
    seen.box = client.Geometry(*box);
    client.Focus(*box);
    client.TypeKey(XK_Return);
    seen.boxClosed = WaitUntilHidden(client, *box);
  }

  XResizeWindow(client.Native(), main, kResizedWidth, kResizedHeight);
  XSync(client.Native(), False);
  const bool resized = WaitUntil([&] {
    const WindowGeometry area = client.Geometry(surface);
    return area.width == kResizedWidth && area.height == kResizedHeight - menus.barHeight;
  });
  EXPECT_TRUE(resized) << "the client area did not follow the resize; stderr: " << program.Stderr();
  client.Focus(main);
  seen.resized = CaptureSettled(client, main, surface, std::chrono::seconds(30), menus);

  client.RequestClose(main);
  seen.exitCode = program.WaitForExit().value_or(-1);
  EXPECT_EQ(program.Stderr(), "");
  return seen;
}

// One start per Xft.dpi in a run of this binary: the rows share the one without it, the
// 100 % program every row is compared with.
const Seen& SeenAt(const char* xftDpi) {
  static std::map<std::string, std::unique_ptr<Seen>> seen;
  std::unique_ptr<Seen>& at = seen[xftDpi ? xftDpi : ""];
  if (!at) at = std::make_unique<Seen>(Watch(xftDpi));
  return *at;
}

// `measured` is about `scale` times `designed`: within `share` of it.
testing::AssertionResult About(int measured, int designed, double scale, double share) {
  const double expected = designed * scale;
  if (std::abs(measured - expected) <= share * expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << measured << " is not about " << scale << " x " << designed;
}

// A picture of device pixels at `scale` compared with the 100 % program's: at scale 1 the
// very same, otherwise reduced to its size, up to the edges the reduction blurs.
testing::AssertionResult SameAsAt100Percent(const Picture& picture, const Picture& at100, double scale) {
  if (picture.image.rgb.empty() || at100.image.rgb.empty()) return testing::AssertionFailure() << "no picture";
  if (scale == 1) {
    const long differing = ClearlyDifferingPixels(picture, at100);
    if (differing <= kSame) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ";
  }
  return SameUpToEdges(ReducedTo(picture, at100.image.width, at100.image.height), at100);
}

class AtDesktopScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(AtDesktopScale, ShowsTheWindowInLogicalPixelsAndTheSamePictureOnlyFiner) {
  const double scale = GetParam().scale;
  const Seen& at100 = SeenAt(nullptr);
  const Seen& seen = SeenAt(GetParam().xftDpi);
  ASSERT_FALSE(at100.atRest.image.rgb.empty()) << "the 100 % program showed nothing";
  ASSERT_FALSE(seen.atRest.image.rgb.empty());
  EXPECT_GT(ClearlyDifferingPixels(at100.turned, at100.atRest), kDifferent) << "the keys turned nothing";

  // The window: 600 x 480 logical pixels below a menu bar of about 25, centred.
  EXPECT_EQ(seen.area.width, Scaled(kClientWidth, scale));
  EXPECT_EQ(seen.area.height, Scaled(kClientHeight, scale));
  EXPECT_EQ(at100.area.y, kMenuBarHeight);
  EXPECT_NEAR(seen.area.y, kMenuBarHeight * scale, 2) << "the menu bar's height";
  EXPECT_EQ(seen.outer.width, seen.area.width);
  EXPECT_EQ(seen.outer.height, seen.area.y + seen.area.height);
  EXPECT_EQ(seen.outer.x, (kScreenWidth - seen.outer.width) / 2);
  EXPECT_EQ(seen.outer.y, (kScreenHeight - seen.outer.height) / 2);
  ASSERT_FALSE(seen.icons.empty()) << "no window icon";
  EXPECT_EQ(seen.icons.front(), (IconSize{Scaled(kLogicalIconSize, scale), Scaled(kLogicalIconSize, scale)}));

  // The picture: at rest and turned, the 100 % one at the device's pixels.
  EXPECT_TRUE(SameAsAt100Percent(seen.atRest, at100.atRest, scale)) << "at rest";
  EXPECT_TRUE(SameAsAt100Percent(seen.turned, at100.turned, scale)) << "turned by " << kTurn;
  if (scale == 2) {
    EXPECT_TRUE(DrawnAtTheDevicesPixels(seen.turned.image, 2));
  }

  // The menu's items and the box grow with their text (the menu's frame and the spaces
  // between its items stay FLTK's few pixels); the box still closes.
  EXPECT_TRUE(About(seen.menuList.width, at100.menuList.width, scale, 0.2)) << "the help menu's width";
  EXPECT_TRUE(About(seen.menuList.height, at100.menuList.height, scale, 0.2)) << "the help menu's height";
  EXPECT_TRUE(About(seen.box.width, at100.box.width, scale, 0.1)) << "the box's width";
  EXPECT_TRUE(About(seen.box.height, at100.box.height, scale, 0.1)) << "the box's height";
  EXPECT_TRUE(seen.boxClosed) << "Enter did not close the box";

  // After a resize the projection follows the outer size in device pixels: the 100 %
  // program's picture at that size, of which a taller menu bar hides more rows.
  ASSERT_FALSE(seen.resized.image.rgb.empty());
  EXPECT_LE(ClearlyDifferingPixels(seen.resized, LowerLeft(at100.resized, seen.resized.image.width,
                                                           seen.resized.image.height)),
            kSame);
  EXPECT_EQ(seen.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, AtDesktopScale, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<ScaleCase>& row) { return std::string(row.param.name); });

}  // namespace
