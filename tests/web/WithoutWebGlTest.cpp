// A browser without WebGL: the error box names the failing context step and its code, then
// the panel stays white with a working menu, as the desktop programs do without GLX.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "controls/MessageTexts.h"
#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

// The parameter is the one Chromium flag the browser is given, so the same test body runs once for
// each way of taking WebGL away.
class WithoutWebGl : public WebProgram, public testing::WithParamInterface<const char*> {
protected:
  std::vector<std::string> ChromiumFlags() const override { return {GetParam()}; }
  bool DrawsTheLogo() const override { return false; }
};

// Counts over the whole picture first and goes pixel by pixel, top row first, only to name the
// first offender. A picture without width fails, because its count of zero would otherwise pass as
// white.
testing::AssertionResult AllWhite(const Picture& picture) {
  if (picture.image.width == 0) return testing::AssertionFailure() << "no picture";
  const long nonWhite = NonWhitePixels(picture, {0, 0, picture.image.width, picture.image.height});
  if (nonWhite == 0) return testing::AssertionSuccess();
  for (int y = 0; y < picture.image.height; ++y)
    for (int x = 0; x < picture.image.width; ++x) {
      const unsigned char* p = picture.image.At(x, y);
      if (NonWhitePixels(picture, {x, y, 1, 1}) == 1)
        return testing::AssertionFailure() << nonWhite << " pixels are not white, the first at " << x << "," << y
                                           << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    }
  return testing::AssertionFailure();
}

TEST_P(WithoutWebGl, ShowsTheErrorBoxThenAWhitePanelWithAWorkingMenu) {
  const Box error = WaitForBox();
  ASSERT_EQ(error.title, kBoxTitle) << "no error box";
  // An assertion that ends the test, since lines[0] is read next.
  ASSERT_EQ(error.lines.size(), 1u);
  // A context step's text directly followed by the web backend's code for the browser
  // having no WebGL (2) or refusing a context (3).
  EXPECT_TRUE(std::regex_match(
      error.lines[0], std::regex("(ChoosePixelFormat|SetPixelFormat|wglCreateContext|wglMakeCurrent) failed[23]\\.?")))
      << error.lines[0];
  EXPECT_TRUE(error.errorIcon);
  EXPECT_TRUE(error.okFocused);
  page->Press("Enter");
  ASSERT_TRUE(WaitUntilNoBox()) << "Enter did not close the error box";

  const PixelRect area = page->Bounds("canvas#client");
  EXPECT_EQ(area.width, kClientWidth);
  EXPECT_EQ(area.height, kClientHeight);
  EXPECT_TRUE(AllWhite(ClientArea())) << "the drawing area is not white";
  // The area was white just before, so a pixel that differs now comes from the typing.
  page->Type("xyz");
  EXPECT_TRUE(AllWhite(ClientArea())) << "keys drew into the drawing area";

  ChooseFromMenu("j", "m");
  const Box manual = WaitForBox();
  EXPECT_EQ(manual.title, kBoxTitle) << "the menu did not open the manual";
  // The manual has the same title as the error box; the missing error icon tells the two apart.
  EXPECT_FALSE(manual.errorIcon);
  page->Press("Escape");
  ASSERT_TRUE(WaitUntilNoBox()) << "Esc did not close the manual";
  ChooseFromMenu("a", "s");
  EXPECT_TRUE(page->WaitFor("!document.getElementById('ended').hidden")) << "Sair did not end the program";
}

INSTANTIATE_TEST_SUITE_P(Flags, WithoutWebGl, testing::Values("--disable-webgl", "--disable-3d-apis"),
                         [](const testing::TestParamInfo<const char*>& row) {
                           // The names follow the order of the flags above, index 0 being
                           // --disable-webgl, so a new or moved flag needs a change here too. The
                           // flags cannot serve as names themselves, as GoogleTest allows no
                           // dashes in them.
                           return row.index == 0 ? std::string("DisableWebGl") : std::string("Disable3dApis");
                         });

}  // namespace
