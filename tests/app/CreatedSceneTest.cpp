// The main window just after its create event, with a real Mesa context on a private X
// server: the context is current and the creation-time scene state is in force.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <X11/Xlib.h>

#include <array>
#include <memory>

#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/app/ProgramFixture.h"

namespace {

using Vec4 = std::array<GLfloat, 4>;

// The program's window, created once for this binary as the program creates it.
class CreatedForm : public testing::Test {
protected:
  // Runs once before the first test of the suite, so the tests all query one live context and must
  // leave its state as they found it. Nothing deletes the application, so it lasts until the
  // process ends.
  static void SetUpTestSuite() {
    application = new TApplication("/usr/local/bin/veirosa");
    StartOnPrivateDisplay(*application);
  }

  static TApplication* application;
};
TApplication* CreatedForm::application = nullptr;

// A scalar parameter fills only element 0 and a rejected one fills none. The rest keep -7, a value
// no test expects, so an unanswered query fails the comparison.
Vec4 Light(GLenum parameter) {
  Vec4 value{-7, -7, -7, -7};
  glGetLightfv(GL_LIGHT0, parameter, value.data());
  return value;
}

Vec4 Material(GLenum parameter) {
  Vec4 value{-7, -7, -7, -7};
  glGetMaterialfv(GL_FRONT, parameter, value.data());
  return value;
}

// Room for one value only: GL_VIEWPORT, which writes four, needs an array of its own.
GLint Integer(GLenum parameter) {
  GLint value = -7;
  glGetIntegerv(parameter, &value);
  return value;
}

// OpenGL returns matrices column by column, so elements 12 to 14 hold the translation.
void ExpectMatrix(GLenum matrix, const std::array<GLfloat, 16>& expected) {
  std::array<GLfloat, 16> actual{};
  glGetFloatv(matrix, actual.data());
  for (size_t i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "element " << i;
}

TEST_F(CreatedForm, HasItsContextCurrentOnAClientAreaOf600By480) {
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(Form1->GLReady);
  EXPECT_NE(Form1->RenderContext, nullptr);
  EXPECT_NE(Form1->DeviceContext, nullptr);
  EXPECT_EQ(Form1->GLErrorCode, 0u);
  EXPECT_EQ(glXGetCurrentContext(), GlxContextOf(Form1->RenderContext));

  XWindowAttributes client{};
  // Asks the X server for the real window size, independently of what the form reports.
  ASSERT_TRUE(XGetWindowAttributes(PlatformDisplay(), Form1->Platform().Surface().XWindow(), &client));
  EXPECT_EQ(client.width, 600);
  EXPECT_EQ(client.height, 480);
  EXPECT_EQ(Form1->ClientWidth(), 600);
  EXPECT_EQ(Form1->ClientHeight(), 480);

  // The viewport the context took from its drawable when first made current.
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, 600, 480}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CreatedForm, HoldsTheCreationTimeVolumeOnTheModelViewMatrix) {
  EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
  // The scales of an orthographic volume of -100 to 100 across and up and -150 to 150 in depth: 2
  // / 200 = 0.01 and -2 / 300 = -1 / 150.
  ExpectMatrix(GL_MODELVIEW_MATRIX, {0.01f, 0, 0, 0, 0, 0.01f, 0, 0, 0, 0, -1.0f / 150, 0, 0, 0, 0, 1});
  ExpectMatrix(GL_PROJECTION_MATRIX, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  EXPECT_EQ(Integer(GL_MODELVIEW_STACK_DEPTH), 1);
  EXPECT_EQ(ViewAngles.X, 0);
  EXPECT_EQ(ViewAngles.Y, 0);
  EXPECT_EQ(ViewAngles.Z, 0);
}

// OpenGL transforms a light's position and spot direction by the model-view matrix current when
// they are set. A z of -10 becomes -10 * -1/150 = 1/15, and a spot z of -1 becomes 1/150. Set
// under an identity matrix, both would stay negative.
TEST_F(CreatedForm, GaveLightZeroThroughTheVolumeSoItShinesFromTheViewer) {
  const Vec4 position = Light(GL_POSITION);
  EXPECT_FLOAT_EQ(position[0], 0);
  EXPECT_FLOAT_EQ(position[1], 0);
  EXPECT_FLOAT_EQ(position[2], 1.0f / 15);
  EXPECT_FLOAT_EQ(position[3], 0);

  Vec4 direction{};
  glGetLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, direction.data());
  EXPECT_FLOAT_EQ(direction[0], 0);
  EXPECT_FLOAT_EQ(direction[1], 0);
  EXPECT_FLOAT_EQ(direction[2], 1.0f / 150);
}

TEST_F(CreatedForm, SetLightAndMaterialValues) {
  struct Expected {
    const char* name;
    Vec4 actual;
    Vec4 wanted;
  };
  // With OpenGL's default scene ambient of 0.2, these give the grey the paint tests expect:
  // ambient 0.2 * 0.2 twice = 0.08, diffuse 0.04, specular 0.8 * 0.8 = 0.64, together 0.76 face
  // on.
  const Expected table[] = {
      {"light ambient", Light(GL_AMBIENT), {0.2f, 0.2f, 0.2f, 1}},
      {"light diffuse", Light(GL_DIFFUSE), {0.2f, 0.2f, 0.2f, 1}},
      {"light specular", Light(GL_SPECULAR), {0.8f, 0.8f, 0.8f, 1}},
      {"material ambient", Material(GL_AMBIENT), {0.2f, 0.2f, 0.2f, 1}},
      {"material diffuse", Material(GL_DIFFUSE), {0.2f, 0.2f, 0.2f, 1}},
      {"material specular", Material(GL_SPECULAR), {0.8f, 0.8f, 0.8f, 1}},
      {"material emission", Material(GL_EMISSION), {0, 0, 0, 1}},
  };
  for (const Expected& row : table)
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(row.actual[i], row.wanted[i]) << row.name << " [" << i << "]";

  struct Scalar {
    const char* name;
    GLfloat actual;
    GLfloat wanted;
  };
  auto light = [](GLenum parameter) { return Light(parameter)[0]; };
  // A cutoff of 180 means no cone, so the spot direction has no effect. Attenuation is not applied
  // to a light whose position has w = 0.
  const Scalar scalars[] = {
      {"shininess", Material(GL_SHININESS)[0], 5},
      {"spot exponent", light(GL_SPOT_EXPONENT), 0},
      {"spot cutoff", light(GL_SPOT_CUTOFF), 180},
      {"constant attenuation", light(GL_CONSTANT_ATTENUATION), 1},
      {"linear attenuation", light(GL_LINEAR_ATTENUATION), 0},
      {"quadratic attenuation", light(GL_QUADRATIC_ATTENUATION), 10},
  };
  for (const Scalar& row : scalars) EXPECT_FLOAT_EQ(row.actual, row.wanted) << row.name;
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// With GL_NORMALIZE off, scaling in the model-view matrix also scales the normals and so changes
// the brightness.
TEST_F(CreatedForm, EnabledLightingAndTheDepthTestWithSmoothShading) {
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
  EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LESS);
  EXPECT_EQ(Integer(GL_SHADE_MODEL), GL_SMOOTH);
  EXPECT_EQ(Integer(GL_DOUBLEBUFFER), GL_TRUE);
  EXPECT_GE(Integer(GL_DEPTH_BITS), 24);
  EXPECT_EQ(Integer(GL_RED_BITS) + Integer(GL_GREEN_BITS) + Integer(GL_BLUE_BITS), 24);
}

}  // namespace

// No environment is registered here, because the suite's own set-up starts the display.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
