// The web program draws the Linux program's picture: at rest and turned in the 600 x 480
// drawing area, after a resize, and loaded from disk as one file.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ProgramWindows.h"
#include "tests/web/WebProgram.h"

namespace {

constexpr long kDifferent = 5000;

using WebPicture = WebProgram;

TEST_F(WebPicture, IsTheLinuxProgramsPictureAtRestAndTurned) {
  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(atRest, linux.TypeAndCapture(""))) << "at rest";

  page->Type("yyyxx");
  const Picture turned = ClientArea();
  EXPECT_GT(ClearlyDifferingPixels(turned, atRest), kDifferent);
  EXPECT_TRUE(SameUpToEdges(turned, linux.TypeAndCapture("yyyxx"))) << "turned";
}

// From the first resize on, the viewport is the window's outer size (here the panel's
// border box, caption and menu bar included) placed at the drawing area's lower-left
// corner: the drawing area shows the lower-left part of the Linux program's picture at the
// same outer size, whose own client area is that size less its 25-pixel menu bar.
TEST_F(WebPicture, AfterAResizeIsTheLowerLeftOfTheLinuxProgramsPictureAtTheSameOuterSize) {
  page->Evaluate("document.getElementById('form').style.width = '560px';"
                 "document.getElementById('form').style.height = '470px'");
  ASSERT_TRUE(page->WaitFor("document.getElementById('client').getBoundingClientRect().width < 600"))
      << "the drawing area did not follow the panel";
  page->Type("yyx");
  const Picture web = ClientArea();
  const PixelRect outer = page->Bounds("#form");
  ASSERT_GT(NonWhitePixels(web.image), 10000) << "no logo after the resize";

  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  ASSERT_TRUE(linux.ResizeTo(outer.width, outer.height));
  const Picture expected = LowerLeft(linux.TypeAndCapture("yyx"), web.image.width, web.image.height);
  EXPECT_TRUE(SameUpToEdges(web, expected))
      << "outer size " << outer.width << "x" << outer.height << ", drawing area " << web.image.width << "x"
      << web.image.height;
}

// The single file opens from disk with no server and draws the same.
class SingleFileFromDisk : public WebProgram {
protected:
  std::string Url() const override { return "file://" + SiteFolder() + "/" + kSingleFilePage; }
};

TEST_F(SingleFileFromDisk, DrawsTheLinuxProgramsPictureAndTakesKeys) {
  LinuxProgramOnItsOwnScreen linux;
  ASSERT_TRUE(linux.Shown());
  EXPECT_TRUE(SameUpToEdges(atRest, linux.TypeAndCapture(""))) << "at rest";
  page->Type("zzzzyy");
  EXPECT_TRUE(SameUpToEdges(ClientArea(), linux.TypeAndCapture("zzzzyy"))) << "turned";
  EXPECT_EQ(page->Evaluate("document.title"), kCaption);
}

}  // namespace
