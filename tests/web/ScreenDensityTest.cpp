// The drawing area at the screen's own density: its drawing buffer has a pixel per device
// pixel at ratios 1, 2 and 3 and shows the Linux program's picture, only finer; a change of
// ratio while the page is open draws it again at the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

// A picture of `ratio` device pixels per CSS pixel as one of CSS pixels.
Picture Reduced(const Picture& picture, int ratio) {
  return ReducedTo(picture, picture.image.width / ratio, picture.image.height / ratio);
}

// The drawing buffer's size and the drawing area's, in CSS pixels.
struct Sizes {
  int bufferWidth, bufferHeight, areaWidth, areaHeight;
};

class AtADensity : public WebProgram, public testing::WithParamInterface<int> {
protected:
  double DevicePixelRatio() const override { return GetParam(); }

  Sizes ReadSizes() {
    const auto s = page->Evaluate(
        "(() => { const c = document.getElementById('client'), a = document.getElementById('area');"
        " return [c.width, c.height, a.clientWidth, a.clientHeight]; })()");
    return {s[0].get<int>(), s[1].get<int>(), s[2].get<int>(), s[3].get<int>()};
  }
};

TEST_P(AtADensity, DrawsAPixelPerDevicePixelTheLinuxProgramsPictureOnlyFiner) {
  const int ratio = GetParam();
  ASSERT_EQ(page->Evaluate("devicePixelRatio"), ratio);
  const Sizes sizes = ReadSizes();
  EXPECT_EQ(sizes.areaWidth, kClientWidth);
  EXPECT_EQ(sizes.areaHeight, kClientHeight);
  EXPECT_EQ(sizes.bufferWidth, kClientWidth * ratio);
  EXPECT_EQ(sizes.bufferHeight, kClientHeight * ratio);
  ASSERT_EQ(atRest.image.width, kClientWidth * ratio) << "the picture is not in device pixels";

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(Reduced(atRest, ratio), linux.TypeAndCapture(""))) << "at rest";
  page->Type("yyyxx");
  const Picture turned = ClientArea();
  EXPECT_TRUE(SameUpToEdges(Reduced(turned, ratio), linux.TypeAndCapture("yyyxx"))) << "turned";
  if (ratio > 1) {
    EXPECT_TRUE(DrawnAtTheDevicesPixels(turned.image, ratio));
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, AtADensity, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& row) { return "Ratio" + std::to_string(row.param); });

// Zoom, or the window moved to a screen of another density, with the page open and the panel
// resized (the viewport is then the outer size, kept in CSS pixels through the change).
class ChangingDensity : public WebProgram, public testing::WithParamInterface<int> {};

TEST_P(ChangingDensity, DrawsAgainAtTheNewRatio) {
  const int ratio = GetParam();
  page->Evaluate("document.getElementById('form').style.width = '560px';"
                 "document.getElementById('form').style.height = '470px'");
  ASSERT_TRUE(page->WaitFor("document.getElementById('area').clientWidth == 552")) << "the panel kept its size";
  page->Type("yyx");
  const PixelRect outer = page->Bounds("#form");

  page->SetDevicePixelRatio(ratio);
  // A browser's zoom also resizes its window's viewport in CSS pixels, which Chromium's
  // emulation of a density leaves out (nor does it report the change to media queries).
  page->Evaluate("dispatchEvent(new Event('resize')); true");
  ASSERT_TRUE(page->WaitFor("document.getElementById('client').width == 552 * " + std::to_string(ratio)))
      << "the drawing buffer did not follow the ratio";
  const Picture finer = SettledLogo();
  ASSERT_EQ(finer.image.width, 552 * ratio) << "no logo drawn after the change";
  if (ratio > 1) {
    EXPECT_TRUE(DrawnAtTheDevicesPixels(finer.image, ratio));
  }

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  ASSERT_TRUE(linux.ResizeTo(outer.width, outer.height));
  const Picture reduced = Reduced(finer, ratio);
  EXPECT_TRUE(SameUpToEdges(reduced, LowerLeft(linux.TypeAndCapture("yyx"), reduced.image.width,
                                                      reduced.image.height)));
}

// From ratio 1 to 2 and 3 (zooming in); AtADensity covers a page opened at each.
INSTANTIATE_TEST_SUITE_P(FromRatio1To, ChangingDensity, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& row) { return "Ratio" + std::to_string(row.param); });

}  // namespace
