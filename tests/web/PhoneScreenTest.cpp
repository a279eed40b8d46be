// The whole panel on a screen smaller than it: a phone held upright and turned, and a
// desktop browser's window a little narrower than the panel. The panel shows whole, scaled
// as one, with nothing to scroll; its drawing area has a buffer pixel per device pixel it
// covers and shows the Linux program's picture; the touch buttons are on the screen and work.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

struct SmallScreen {
  const char* name;
  int width, height;
  double ratio;
  bool touch;
};

const SmallScreen kSmallScreens[] = {
    {"PhoneUpright", 390, 844, 3, true},
    {"PhoneTurned", 844, 390, 3, true},
    {"NarrowWindow", 560, 768, 1, false},
};

class OnASmallScreen : public WebProgram, public testing::WithParamInterface<SmallScreen> {
protected:
  void ChooseScreen() override {
    const SmallScreen& screen = GetParam();
    if (screen.touch)
      page->ShowAsTouchScreen(screen.width, screen.height, screen.ratio);
    else
      page->SetScreen(screen.width, screen.height, screen.ratio);
  }

  testing::AssertionResult OnTheScreen(const std::string& selector) {
    const WebPage::ExactRect box = page->ExactBounds(selector);
    const SmallScreen& screen = GetParam();
    if (box.x >= 0 && box.y >= 0 && box.Right() <= screen.width && box.Bottom() <= screen.height && box.width > 0)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << selector << " lies at " << box.x << ", " << box.y << " to " << box.Right()
                                       << ", " << box.Bottom() << " on a screen of " << screen.width << " x " << screen.height;
  }

  // The drawing area as it shows, in its own 600 x 480 CSS pixels: the device pixels it
  // covers, from a picture of the whole CSS pixels around them. Its outermost pixels are left
  // out of comparisons: the browser may blend the scaled area's outermost device pixel with
  // the frame around it.
  Picture ShownClientArea() {
    const WebPage::ExactRect shown = page->ExactBounds("canvas#client");
    const PixelRect around{static_cast<int>(std::floor(shown.x)), static_cast<int>(std::floor(shown.y)),
                           static_cast<int>(std::ceil(shown.Right() - std::floor(shown.x))),
                           static_cast<int>(std::ceil(shown.Bottom() - std::floor(shown.y)))};
    const Picture picture = page->Capture(around);
    const double ratio = static_cast<double>(picture.image.width) / around.width;
    Picture area = Resampled(picture, (shown.x - around.x) * ratio, (shown.y - around.y) * ratio, shown.width * ratio,
                             shown.height * ratio, kClientWidth, kClientHeight);
    area.covered = {{0, 0, kClientWidth, 1}, {0, kClientHeight - 1, kClientWidth, 1},
                    {0, 0, 1, kClientHeight}, {kClientWidth - 1, 0, 1, kClientHeight}};
    return area;
  }
};

TEST_P(OnASmallScreen, ShowsThePanelWholeSharpAndWithTheLinuxProgramsPicture) {
  const SmallScreen& screen = GetParam();
  EXPECT_TRUE(OnTheScreen("#form"));
  EXPECT_TRUE(OnTheScreen("canvas#client"));
  const auto pageExtent = page->Evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]");
  EXPECT_LE(pageExtent[0].get<int>(), screen.width) << "the page scrolls sideways";
  EXPECT_LE(pageExtent[1].get<int>(), screen.height) << "the page scrolls";

  // The program's window keeps its size; only how large it shows changes.
  const auto sizes = page->Evaluate(
      "(() => { const a = document.getElementById('area'), c = document.getElementById('client');"
      " return [a.clientWidth, a.clientHeight, c.width, c.height]; })()");
  EXPECT_EQ(sizes[0], kClientWidth);
  EXPECT_EQ(sizes[1], kClientHeight);
  const WebPage::ExactRect shown = page->ExactBounds("canvas#client");
  EXPECT_LT(shown.width, kClientWidth) << "not scaled";
  EXPECT_NEAR(sizes[2].get<int>(), shown.width * screen.ratio, 1) << "not a buffer pixel per device pixel";
  EXPECT_NEAR(sizes[3].get<int>(), shown.height * screen.ratio, 1) << "not a buffer pixel per device pixel";

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  const Picture atRestShown = ShownClientArea();
  EXPECT_TRUE(SameUpToEdges(atRestShown, linux.TypeAndCapture(""))) << "at rest";

  if (!screen.touch) {
    page->Type("yyyxx");
    EXPECT_TRUE(SameUpToEdges(ShownClientArea(), linux.TypeAndCapture("yyyxx"))) << "turned";
    return;
  }
  for (const char* key : {"X", "Y", "Z", "Esc"})
    EXPECT_TRUE(OnTheScreen(std::string("#touch-keys button[data-key='") + key + "']")) << key;
  auto tap = [&](const char* key) { page->Click(std::string("#touch-keys button[data-key='") + key + "']"); };
  for (const char* key : {"Y", "Y", "Y", "X", "X"}) tap(key);
  EXPECT_TRUE(SameUpToEdges(ShownClientArea(), linux.TypeAndCapture("yyyxx"))) << "turned by the buttons";
  tap("Z");
  tap("Esc");
  EXPECT_EQ(ClearlyDifferingPixels(ShownClientArea(), atRestShown), 0) << "Esc";
}

INSTANTIATE_TEST_SUITE_P(Screens, OnASmallScreen, testing::ValuesIn(kSmallScreens),
                         [](const testing::TestParamInfo<SmallScreen>& row) { return row.param.name; });

// Dragging the frame of the scaled panel moves its edge with the pointer, in the panel's
// own pixels, and the panel fits the window again at its new size.
class OnANarrowWindow : public WebProgram {
protected:
  void ChooseScreen() override { page->SetScreen(kNarrowWidth, kViewportHeight, 1); }
  static constexpr int kNarrowWidth = 560;
};

TEST_F(OnANarrowWindow, ResizesByTheScaledFrame) {
  const auto before = page->Evaluate(
      "(() => { const f = document.getElementById('form'), r = f.getBoundingClientRect();"
      " return [r.right, r.bottom, r.width / f.offsetWidth, f.offsetWidth, f.offsetHeight]; })()");
  const double scale = before[2].get<double>();
  ASSERT_LT(scale, 1);
  page->Drag(before[0].get<double>() - 1.5, before[1].get<double>() - 1.5, -40, -30);
  // Read once the resize observer has answered the move.
  const auto after = page->Evaluate(
      "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => {"
      " const f = document.getElementById('form'), a = document.getElementById('area');"
      " done([f.offsetWidth, f.offsetHeight, a.clientWidth, document.getElementById('client').width,"
      " f.getBoundingClientRect().width]); })))");
  EXPECT_NEAR(after[0].get<int>(), before[3].get<int>() - 40 / scale, 1);
  EXPECT_NEAR(after[1].get<int>(), before[4].get<int>() - 30 / scale, 1);
  EXPECT_LE(after[4].get<double>(), kNarrowWidth) << "the panel no longer fits";
  const int frameWidth = before[3].get<int>() - kClientWidth;
  EXPECT_EQ(after[2].get<int>(), after[0].get<int>() - frameWidth) << "the program did not take the new size";
  EXPECT_NEAR(after[3].get<int>(), after[2].get<int>() * after[4].get<double>() / after[0].get<int>(), 1)
      << "not a buffer pixel per device pixel";
  EXPECT_TRUE(ShowsTheLogo(ClientArea()));
}

}  // namespace
