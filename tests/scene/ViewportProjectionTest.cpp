// The viewport and projection that follow the window's size, seen through real Mesa
// in the program's own window: GL state after a resize and the picture it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <GL/gl.h>

#include "app/Logo.h"
#include "tests/app/ProgramFixture.h"
#include "tests/scene/LogoPlacementChecks.h"
#include "tests/scene/ModelPlacement.h"
#include "tests/scene/PictureSummary.h"

namespace {

::testing::Environment* const session = ::testing::AddGlobalTestEnvironment(new MainWindowSession);

void SetClientSize(int width, int height) {
  Form1->SetClientHeight(height);
  Form1->SetClientWidth(width);
}

ModelPlacement CurrentPlacement() {
  return PlacementAfterResize(Form1->Width(), Form1->Height(), Form1->ClientHeight());
}

// The volume's half extents for the current outer size: the shorter side spans 200 units.
void ExpectProjectionForOuterSize() {
  const double w = Form1->Width(), h = Form1->Height();
  const double halfX = h < w ? 100 * w / h : 100;
  const double halfY = h < w ? 100 : 100 * h / w;
  const double expected[16] = {1 / halfX, 0, 0, 0, 0, 1 / halfY, 0, 0, 0, 0, -1.0 / 150, 0, 0, 0, 0, 1};
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(projection[i], expected[i], 1e-6 * std::abs(expected[i])) << "element " << i;
}

void ExpectResizeState() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], Form1->Width()) << "the viewport has the outer width";
  EXPECT_EQ(viewport[3], Form1->Height()) << "the viewport has the outer height";
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLdouble modelView[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(modelView[i], i % 5 == 0 ? 1.0 : 0.0) << "model-view element " << i;
  ExpectProjectionForOuterSize();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

class ViewportProjection : public ::testing::Test {
protected:
  void SetUp() override {
    ViewAngles = {0, 0, 0};
    SetClientSize(600, 480);
    Form1->FormResize(Form1);
  }
  void TearDown() override {
    ViewAngles = {0, 0, 0};
    SetClientSize(600, 480);
    SettleWindow();
  }
};

// Until a resize reaches the window, frames use the volume multiplied onto the
// model-view matrix at creation and the client-sized viewport: darker grey (the light
// falls on the back) and 3 by 2.4 pixels per unit.
TEST_F(ViewportProjection, FramesBeforeAnyResizeUseTheCreationTimeVolume) {
  const RgbImage& first = FirstFramePicture();
  ASSERT_EQ(first.width, 600);
  ASSERT_EQ(first.height, 480);
  const PictureSummary before = Summarise(first);
  EXPECT_NEAR(before.UniformGrey(), 0.08 * 255, 1.0);
  ExpectWholeLogoAt(first, PlacementBeforeResize(600, 480));
  ExpectHubClear(first, PlacementBeforeResize(600, 480));

  const PictureSummary after = Summarise(CaptureClientArea());
  const double aspectBefore = (before.right - before.left + 1.0) / (before.bottom - before.top + 1.0);
  const double aspectAfter = (after.right - after.left + 1.0) / (after.bottom - after.top + 1.0);
  EXPECT_NEAR(aspectBefore / aspectAfter, 1.25, 0.01);
}

// After the first resize the creation-time volume is gone for good: neither a frame
// nor another resize brings it back.
TEST_F(ViewportProjection, ResizeLeavesIdentityModelViewAndTheOuterSizeVolume) {
  ExpectResizeState();
  Form1->FormPaint(Form1);
  ExpectResizeState();
  Form1->FormResize(Form1);
  ExpectResizeState();
  EXPECT_GE(Summarise(CaptureClientArea()).UniformGrey(), 193);
}

struct ClientSize {
  int width, height;
};

std::ostream& operator<<(std::ostream& out, const ClientSize& s) {
  return out << "client " << s.width << " x " << s.height;
}

class ResizedWindow : public ViewportProjection, public ::testing::WithParamInterface<ClientSize> {};

// Each size change repaints at once (the picture is read without handling any further
// event): the whole logo, unclipped, in the one grey of the view at rest, with its
// origin at the centre of the outer-sized viewport and the hub left open.
TEST_P(ResizedWindow, ShowsTheWholeLogoAtRestScaledByTheShorterOuterSide) {
  const ClientSize size = GetParam();
  SetClientSize(size.width, size.height);
  ASSERT_EQ(Form1->ClientWidth(), size.width);
  ASSERT_EQ(Form1->ClientHeight(), size.height);

  const RgbImage picture = CaptureClientArea();
  ASSERT_EQ(picture.width, size.width);
  ASSERT_EQ(picture.height, size.height);
  const int grey = Summarise(picture).UniformGrey();
  EXPECT_TRUE(grey == 193 || grey == 194) << "grey " << grey;
  ExpectWholeLogoAt(picture, CurrentPlacement());
  ExpectHubClear(picture, CurrentPlacement());
  ExpectResizeState();
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, ResizedWindow,
                         ::testing::Values(ClientSize{600, 480},   // the start-up size
                                           ClientSize{800, 480},   // wider only
                                           ClientSize{600, 300},   // lower only
                                           ClientSize{775, 375},   // both, landscape
                                           ClientSize{400, 575},   // portrait
                                           ClientSize{500, 475}));  // square with the menu bar

}  // namespace
