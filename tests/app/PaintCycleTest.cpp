// One frame of the paint handler, drawn by real Mesa in the program's own window:
// the grey of the lit logo as it turns, its orientation, a full turn, and how an
// OpenGL error is reported.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/Logo.h"
#include "tests/app/ProgramFixture.h"
#include "tests/scene/LogoPlacementChecks.h"
#include "tests/scene/ModelPlacement.h"
#include "tests/scene/PictureSummary.h"

namespace {

::testing::Environment* const session = ::testing::AddGlobalTestEnvironment(new MainWindowSession);

using Matrix = std::array<GLdouble, 16>;

Matrix ModelView() {
  Matrix m{};
  glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
  return m;
}

GLint ModelViewDepth() {
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  return depth;
}

ModelPlacement CurrentPlacement() {
  return PlacementAfterResize(Form1->Width(), Form1->Height(), Form1->ClientHeight());
}

// Every test starts from the view at rest after a resize, with no error pending.
class PaintCycle : public ::testing::Test {
protected:
  void SetUp() override {
    ViewAngles = {0, 0, 0};
    Form1->FormResize(Form1);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    rest_ = CaptureClientArea();
  }
  void TearDown() override {
    Form1->GLReady = true;
    while (glGetError() != GL_NO_ERROR) {
    }
    ViewAngles = {0, 0, 0};
    SettleWindow();
  }

  RgbImage rest_;
};

TEST_F(PaintCycle, AtRestTheLogoIsOneGreyOfTheLitTopFacesOnWhite) {
  const int grey = Summarise(rest_).UniformGrey();
  EXPECT_TRUE(grey == 193 || grey == 194) << "grey " << grey;  // 0.76 of full scale
  ExpectWholeLogoAt(rest_, CurrentPlacement());
  ExpectHubClear(rest_, CurrentPlacement());
  EXPECT_EQ(Form1->GLErrorCode, 0u);
}

// The light falls along the line of sight and every vertex keeps the normal (0, 0, 1),
// so turning changes only the one grey of the whole logo: 0.08 + 0.04 k + 0.64 k^5
// with k = cos X cos Y, and 0.08 once k is not above 0.
struct Turn {
  double x, y, z;
  double level;  // of full scale
};

std::ostream& operator<<(std::ostream& out, const Turn& t) {
  return out << "X " << t.x << ", Y " << t.y << ", Z " << t.z;
}

class TurnedLogo : public PaintCycle, public ::testing::WithParamInterface<Turn> {};

TEST_P(TurnedLogo, IsDrawnInTheOneGreyOfItsTurn) {
  const Turn turn = GetParam();
  ViewAngles = {turn.x, turn.y, turn.z};
  const PictureSummary picture = Summarise(PaintAndCapture());
  EXPECT_EQ(picture.coloured, 0u);
  ASSERT_EQ(picture.greys.size(), 1u) << "the logo is not one uniform grey";
  EXPECT_NEAR(picture.UniformGrey(), turn.level * 255, 2.0);
  EXPECT_EQ(Form1->GLErrorCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedLogo,
                         ::testing::Values(Turn{5, 0, 0, 0.748}, Turn{10, 0, 0, 0.712}, Turn{15, 0, 0, 0.657},
                                           Turn{20, 0, 0, 0.587}, Turn{30, 0, 0, 0.426}, Turn{45, 0, 0, 0.221},
                                           Turn{60, 0, 0, 0.12}, Turn{0, 15, 0, 0.657}, Turn{0, 45, 0, 0.221},
                                           Turn{45, 45, 0, 0.12}, Turn{180, 0, 0, 0.08}, Turn{0, 0, 30, 0.76},
                                           Turn{0, 0, 45, 0.76}));

// X 90 then Z 90 turn the model's +Y (lettering towards emblem) to the window's left
// and its +Z downwards: the logo is seen edge-on, a band 20 units high just below the
// origin, with the emblem left and the lettering right of the gap between them.
TEST_F(PaintCycle, XAndZOfNinetyDegreesTurnTheModelsYAxisToTheLeft) {
  ViewAngles = {90, 0, 90};
  const RgbImage picture = PaintAndCapture();
  const ModelPlacement at = CurrentPlacement();
  const PictureSummary s = Summarise(picture);
  ASSERT_GT(s.ink, 0u);

  // Window x = -(model y), window y = -(model z).
  EXPECT_NEAR(s.left, at.Column(-kModelTop), 1.5);
  EXPECT_NEAR(s.right, at.Column(-kModelBottom), 1.5);
  EXPECT_NEAR(s.top, at.Row(0), 1.5);
  EXPECT_NEAR(s.bottom, at.Row(-20), 1.5);

  auto inkInColumns = [&](double fromX, double toX) {
    std::size_t count = 0;
    for (int row = 0; row < picture.height; ++row)
      for (int column = static_cast<int>(at.Column(fromX)); column < static_cast<int>(at.Column(toX)); ++column)
        count += !IsWhite(picture, column, row);
    return count;
  };
  EXPECT_GT(inkInColumns(-80, -10), 0u) << "the emblem (model y 10 to 80) is not on the left";
  EXPECT_EQ(inkInColumns(53, 76), 0u) << "the gap between emblem and lettering (model y -53 to -76) is not clear";
  EXPECT_GT(inkInColumns(80, 92), 0u) << "the lettering (model y -80 to -92) is not on the right";
}

// Seventy-two steps of 5 degrees about one axis, one frame each, come back to the view
// at rest: nothing accumulates from frame to frame.
TEST_F(PaintCycle, SeventyTwoStepsOfFiveDegreesGiveThePictureAtRestAgain) {
  double TViewAngles::*const axes[] = {&TViewAngles::X, &TViewAngles::Y, &TViewAngles::Z};
  const char* const names[] = {"X", "Y", "Z"};
  for (int a = 0; a < 3; ++a) {
    SCOPED_TRACE(std::string("about ") + names[a]);
    ViewAngles = {0, 0, 0};
    for (int step = 0; step < 72; ++step) {
      ViewAngles.*axes[a] += kViewAngleStep;
      Form1->FormPaint(Form1);
    }
    EXPECT_EQ(ViewAngles.*axes[a], 360.0);
    const RgbImage turned = CaptureClientArea();
    EXPECT_EQ(Summarise(turned).UniformGrey(), Summarise(rest_).UniformGrey());
    EXPECT_LE(UnequalPixels(turned, rest_), 12u);
  }
}

// The pop comes before the error check, so the matrix and the stack depth are those
// of before the frame whether or not an error is reported.
TEST_F(PaintCycle, FrameLeavesTheModelViewMatrixAndStackDepthAsItFoundThem) {
  const Matrix before = ModelView();
  const GLint depth = ModelViewDepth();
  ViewAngles = {35, -20, 70};
  Form1->FormPaint(Form1);
  EXPECT_EQ(ModelView(), before);
  EXPECT_EQ(ModelViewDepth(), depth);

  glEnable(0xFFFF);
  EXPECT_THROW(Form1->FormPaint(Form1), std::exception);
  EXPECT_EQ(ModelView(), before);
  EXPECT_EQ(ModelViewDepth(), depth);
}

// An error left by any earlier call is reported by the next frame, once, after the
// frame has been presented; the frame after it reports nothing.
TEST_F(PaintCycle, AnEarlierErrorIsReportedOnceByTheNextFrame) {
  glEnable(0xFFFF);  // not a capability: GL_INVALID_ENUM
  ViewAngles = {30, 0, 0};
  std::string message;
  try {
    Form1->FormPaint(Form1);
  } catch (const std::exception& error) {
    message = error.what();
  }
  EXPECT_EQ(message, std::string("Erro no Paint") + '\r' +
                         reinterpret_cast<const char*>(gluErrorString(GL_INVALID_ENUM)));
  EXPECT_EQ(Form1->GLErrorCode, static_cast<uint32_t>(GL_INVALID_ENUM));
  EXPECT_NEAR(Summarise(CaptureClientArea()).UniformGrey(), 0.426 * 255, 2.0) << "the frame was not presented";

  EXPECT_NO_THROW(Form1->FormPaint(Form1));
  EXPECT_EQ(Form1->GLErrorCode, 0u);
}

// Before the context is ready a paint makes no OpenGL call at all: the picture, the
// clear colour and a pending error stay as they were, and GLErrorCode stays 0.
TEST_F(PaintCycle, PaintBeforeTheContextIsReadyDrawsNothing) {
  ASSERT_EQ(Form1->GLErrorCode, 0u);
  glClearColor(0, 0, 0, 0);
  glEnable(0xFFFF);
  Form1->GLReady = false;
  ViewAngles = {45, 0, 0};
  EXPECT_NO_THROW(Form1->FormPaint(Form1));
  Form1->GLReady = true;

  EXPECT_EQ(Form1->GLErrorCode, 0u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM)) << "the error flag was read";
  GLfloat clear[4] = {1, 1, 1, 1};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0] + clear[1] + clear[2] + clear[3], 0.0f) << "the clear colour was set";
  EXPECT_EQ(UnequalPixels(CaptureClientArea(), rest_), 0u) << "something was drawn";
}

}  // namespace
