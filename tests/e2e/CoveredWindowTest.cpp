// The main window covered by another window and uncovered again, with and without an
// information box open: the uncovered client area is painted again, also from inside the
// box's own event loop, and keys typed while the box is open do not turn the logo.
#include <gtest/gtest.h>

#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

constexpr long kSame = 20;

// A black window of the test's own over `target`, outside any window manager's care.
class CoveringWindow {
public:
  CoveringWindow(TestDisplayClient& client, Window target) : display_(client.Native()) {
    const WindowGeometry g = client.Geometry(target);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), g.x, g.y, static_cast<unsigned>(g.width),
                            static_cast<unsigned>(g.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
  }
  ~CoveringWindow() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
  }
  CoveringWindow(const CoveringWindow&) = delete;
  CoveringWindow& operator=(const CoveringWindow&) = delete;

  void Unmap() {
    XUnmapWindow(display_, window_);
    XSync(display_, False);
  }

private:
  Display* display_;
  Window window_ = 0;
};

struct Situation {
  const char* name;
  bool informationBoxOpen;
};

void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

class CoveredWindow : public testing::TestWithParam<Situation>, protected LinuxProgramOnItsOwnScreen {};

TEST_P(CoveredWindow, IsPaintedAgainWhenUncoveredAndTakesNoKeysWhileABoxIsOpen) {
  ASSERT_TRUE(Shown());
  client.Focus(main);
  const Picture atRest = CaptureSettled(client, main, surface);
  ASSERT_GT(NonWhitePixels(atRest.image), 10000) << "no logo shown";

  std::optional<Window> box;
  if (GetParam().informationBoxOpen) {
    client.TypeKey(XK_j, {XK_Alt_L});  // "A&juda", then "&Manual do usuário"
    client.TypeKey(XK_m);
    box = WaitForBox(client, program);
    ASSERT_TRUE(box) << program.Stderr();
  }

  CoveringWindow cover(client, main);
  const long area = static_cast<long>(atRest.image.width) * atRest.image.height;
  ASSERT_TRUE(WaitUntil([&] { return NonWhitePixels(client.Capture(surface)) == area; })) << "not covered";
  if (box) {
    // Typed at the main window, these must go nowhere while the box is open.
    client.Focus(main);
    for (int i = 0; i < 6; ++i) client.TypeKey(XK_x);
  }
  cover.Unmap();

  Picture uncovered;
  if (box) uncovered.covered.push_back(RectIn(client, *box, surface));
  const bool repainted = WaitUntil([&] {
    uncovered.image = client.Capture(surface);
    return ClearlyDifferingPixels(uncovered, atRest) <= kSame;
  });
  EXPECT_TRUE(repainted) << ClearlyDifferingPixels(uncovered, atRest) << " pixels differ from the picture before";

  if (box) {
    client.Focus(*box);
    client.TypeKey(XK_Return);
    ASSERT_TRUE(WaitUntilHidden(client, *box)) << "Enter did not close the box";
    client.Focus(main);
    EXPECT_LE(ClearlyDifferingPixels(CaptureSettled(client, main, surface), atRest), kSame)
        << "keys typed while the box was open turned the logo";
  }

  client.RequestClose(main);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(30)), 0) << program.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Situations, CoveredWindow,
                         testing::Values(Situation{"Alone", false}, Situation{"InformationBoxOpen", true}),
                         [](const testing::TestParamInfo<Situation>& p) { return std::string(p.param.name); });

}  // namespace
