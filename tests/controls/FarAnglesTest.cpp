// A hundred thousand presses of x: the angle is held exactly (500000 degrees, never
// reduced) and the frame drawn there is the one of 500000 mod 360 = 320 degrees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/app/ProgramFixture.h"
#include "tests/controls/PresentedFrames.h"
#include "scripts/tools/XScreenshot.h"

namespace {

constexpr int kPresses = 100000;
// Only the outlines may move by a pixel: the float angle of 500000 degrees is exact, but
// its sine and cosine are taken of a radian value rounded to single precision.
constexpr long kEdgePixels = 200;

void Press(TForm1& form, char key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    char typed = key;
    form.OnKeyPress(&form, typed);
  }
}

// The smallest window: each frame drawn there is cheap.
void Shrink(TForm1& form) {
  form.SetClientHeight(1);
  form.SetClientWidth(1);
}

// The frame drawn once the window is resized back to its first size; after a resize the
// picture depends on nothing but the size and the angles.
RgbImage FrameAtFullSize(TForm1& form) {
  Shrink(form);
  form.SetClientHeight(480);
  form.SetClientWidth(600);
  return CaptureWindow(PlatformDisplay(), form.Platform().Surface().XWindow());
}

long Differing(const RgbImage& a, const RgbImage& b) {
  if (a.width != b.width || a.height != b.height) return static_cast<long>(a.width) * a.height;
  long count = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3)
    if (std::abs(a.rgb[i] - b.rgb[i]) > 8 || std::abs(a.rgb[i + 1] - b.rgb[i + 1]) > 8 ||
        std::abs(a.rgb[i + 2] - b.rgb[i + 2]) > 8)
      ++count;
  return count;
}

long Grey(const RgbImage& image, unsigned char level) {
  long count = 0;
  for (size_t i = 0; i < image.rgb.size(); i += 3)
    if (std::abs(image.rgb[i] - level) <= 2 && image.rgb[i] == image.rgb[i + 1] && image.rgb[i] == image.rgb[i + 2])
      ++count;
  return count;
}

// The commonest colour that is not white: the logo's one grey.
unsigned char LogoGrey(const RgbImage& image) {
  long counts[256] = {};
  for (size_t i = 0; i < image.rgb.size(); i += 3)
    if (image.rgb[i] == image.rgb[i + 1] && image.rgb[i] == image.rgb[i + 2] && image.rgb[i] < 250)
      ++counts[image.rgb[i]];
  int commonest = 0;
  for (int level = 1; level < 256; ++level)
    if (counts[level] > counts[commonest]) commonest = level;
  return static_cast<unsigned char>(commonest);
}

TEST(FarAngles, AHundredThousandXPressesHoldTheAngleExactlyAndDrawThePictureOf320Degrees) {
  TForm1& form = MainWindow();
  Press(form, 27);
  const RgbImage atRest = FrameAtFullSize(form);
  Press(form, 'x', 64);
  ASSERT_EQ(ViewAngles.X, 320.0);
  const RgbImage at320 = FrameAtFullSize(form);
  const unsigned char grey = LogoGrey(at320);
  ASSERT_GT(Grey(at320, grey), 10000) << "no logo drawn at 320 degrees";
  ASSERT_NE(grey, LogoGrey(atRest)) << "turned about X, the logo must take another grey";

  Press(form, 27);
  Shrink(form);
  ForgetPresentedFrames();
  Press(form, 'x', kPresses);
  EXPECT_EQ(PresentedFrames().size(), static_cast<size_t>(kPresses));
  EXPECT_EQ(ViewAngles.X, 5.0 * kPresses);
  EXPECT_EQ(ViewAngles.Y, 0.0);
  EXPECT_EQ(ViewAngles.Z, 0.0);

  const RgbImage far = FrameAtFullSize(form);
  const long differing = Differing(far, at320);
  RecordProperty("pixels_differing_from_320_degrees", std::to_string(differing));
  EXPECT_LE(differing, kEdgePixels);
  EXPECT_EQ(LogoGrey(far), grey);
  EXPECT_GT(Grey(far, grey), 10000) << "no logo drawn at 500000 degrees";
  Press(form, 27);
}

}  // namespace
