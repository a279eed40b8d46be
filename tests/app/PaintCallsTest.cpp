// The calls of one whole frame and of one resize, recorded by the GL stand-in: the
// frame's exact order around the model, the model's totals, and the error report.
// No X display is opened: the window is constructed but never shown, and nothing
// reaches a real OpenGL.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <GL/glu.h>

#include "app/Logo.h"
#include "controls/ViewAngles.h"
#include "model/LogoModel.h"
#include "platform/Application.h"
#include "tests/support/GlRecorder.h"

namespace {

using gl_recorder::Call;

class PaintCalls : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    application_ = new TApplication("/usr/bin/veirosa");
    Form1 = new TForm1();  // no create event: the context is the recorder
  }
  static void TearDownTestSuite() {
    delete Form1;
    Form1 = nullptr;
    delete application_;
    application_ = nullptr;
  }
  void SetUp() override {
    Form1->GLReady = true;
    Form1->GLErrorCode = 0;
    ViewAngles = {0, 0, 0};
    gl_recorder::Clear();
  }

  // The frame's own calls around the model's, as they must come.
  static std::vector<Call> ExpectedFrame(const TViewAngles& angles) {
    gl_recorder::Clear();
    DrawLogoModel();
    const std::vector<Call> model = gl_recorder::Calls();
    gl_recorder::Clear();

    auto single = [](double angle) { return static_cast<double>(static_cast<float>(angle)); };
    std::vector<Call> frame = {
        {"glClearColor", {1, 1, 1, 1}},
        {"glClear", {GL_COLOR_BUFFER_BIT}},
        {"glClear", {GL_DEPTH_BUFFER_BIT}},  // a second, separate clear
        {"glEnable", {GL_DEPTH_TEST}},
        {"glPushMatrix", {}},
        {"glRotatef", {single(angles.X), 1, 0, 0}},
        {"glRotatef", {single(angles.Y), 0, 1, 0}},
        {"glRotatef", {single(angles.Z), 0, 0, 1}},
    };
    frame.insert(frame.end(), model.begin(), model.end());
    frame.push_back({"glPopMatrix", {}});
    frame.push_back({"glGetError", {}});
    return frame;
  }

  static std::vector<Call> RecordFrame() {
    gl_recorder::Clear();
    Form1->FormPaint(Form1);
    return gl_recorder::Calls();
  }

  static void ExpectCalls(const std::vector<Call>& got, const std::vector<Call>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "call " << i;
  }

  static TApplication* application_;
};

TApplication* PaintCalls::application_ = nullptr;

// Polygons and vertices one solid of each kind issues.
struct SolidCount {
  std::size_t polygons, vertices;
};

SolidCount CountFor(LogoPrimitive kind) {
  switch (kind) {
    case LogoPrimitive::HubBand: return {42, 168};
    case LogoPrimitive::Cylinder: return {12, 60};
    case LogoPrimitive::TrianglePrism: return {5, 18};
    case LogoPrimitive::QuadPrism: return {6, 24};
    case LogoPrimitive::ArcBand: return {40, 160};
  }
  return {0, 0};
}

TEST_F(PaintCalls, OneFrameClearsTurnsDrawsTheWholeModelAndChecksForErrorsOnce) {
  ViewAngles = {12.5, -7.3, 300.1};  // not single-precision numbers: each is rounded once
  const std::vector<Call> frame = RecordFrame();
  ExpectCalls(frame, ExpectedFrame(ViewAngles));
  EXPECT_EQ(Form1->GLErrorCode, 0u);

  SolidCount expected{0, 0};
  std::size_t kinds[5] = {};
  for (const LogoRow& row : LogoModel) {
    expected.polygons += CountFor(row.Kind).polygons;
    expected.vertices += CountFor(row.Kind).vertices;
    ++kinds[static_cast<int>(row.Kind)];
  }
  // 19 hub bands, 3 studs, 11 triangle prisms, 22 quadrilateral prisms, 8 arc bands.
  if (kinds[0] == 19 && kinds[1] == 3 && kinds[2] == 11 && kinds[3] == 22 && kinds[4] == 8) {
    EXPECT_EQ(expected.polygons, 1341u);
    EXPECT_EQ(expected.vertices, 5378u);
  }
  SolidCount drawn{0, 0};
  for (const auto& polygon : gl_recorder::Primitives(frame)) {
    EXPECT_EQ(polygon.mode, static_cast<GLenum>(GL_POLYGON));
    ++drawn.polygons;
    drawn.vertices += polygon.vertices.size();
  }
  EXPECT_EQ(drawn.polygons, expected.polygons);
  EXPECT_EQ(drawn.vertices, expected.vertices);
}

struct ErrorCase {
  GLenum code;
  const char* text;  // what the GLU lookup gives, or null for none
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
  return out << "code 0x" << std::hex << c.code << std::dec;
}

class PaintErrorCalls : public PaintCalls, public ::testing::WithParamInterface<ErrorCase> {};

// The frame is drawn and the matrix popped before the flag is read; the code is kept
// and reported as "Erro no Paint", a carriage return and the GLU text.
TEST_P(PaintErrorCalls, ARecordedErrorIsReportedAfterTheWholeFrame) {
  const ErrorCase c = GetParam();
  const GLubyte* lookup = gluErrorString(c.code);
  ASSERT_EQ(lookup == nullptr, c.text == nullptr);
  if (c.text) {
    ASSERT_STREQ(reinterpret_cast<const char*>(lookup), c.text);
  }

  ViewAngles = {5, 10, 15};
  const std::vector<Call> expected = ExpectedFrame(ViewAngles);
  gl_recorder::Clear();
  gl_recorder::SetNextError(c.code);
  std::string message;
  try {
    Form1->FormPaint(Form1);
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  EXPECT_EQ(message, std::string("Erro no Paint\r") + (c.text ? c.text : ""));
  EXPECT_EQ(Form1->GLErrorCode, static_cast<uint32_t>(c.code));
  ExpectCalls(gl_recorder::Calls(), expected);

  EXPECT_NO_THROW(RecordFrame());
  EXPECT_EQ(Form1->GLErrorCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(Codes, PaintErrorCalls,
                         ::testing::Values(ErrorCase{GL_INVALID_ENUM, "invalid enumerant"},
                                           ErrorCase{GL_INVALID_VALUE, "invalid value"},
                                           ErrorCase{GL_INVALID_OPERATION, "invalid operation"},
                                           ErrorCase{GL_STACK_OVERFLOW, "stack overflow"},
                                           ErrorCase{GL_OUT_OF_MEMORY, "out of memory"},
                                           ErrorCase{0x9999, nullptr}));  // no text: the message ends at "\r"

TEST_F(PaintCalls, BeforeTheContextIsReadyAFrameMakesNoCall) {
  Form1->GLReady = false;
  gl_recorder::SetNextError(GL_INVALID_ENUM);
  EXPECT_NO_THROW(RecordFrame());
  EXPECT_TRUE(gl_recorder::Calls().empty());
  EXPECT_EQ(Form1->GLErrorCode, 0u);
}

// A size change reaches the resize handler, which sets the viewport to the outer size
// and the volume for it, in this order, leaving the model-view matrix current.
TEST_F(PaintCalls, AResizeSetsViewportAndProjectionForTheOuterSize) {
  struct Size {
    int width, height;
  };
  for (const Size client : {Size{800, 375}, Size{400, 575}, Size{500, 475}}) {
    SCOPED_TRACE(std::to_string(client.width) + " x " + std::to_string(client.height));
    gl_recorder::Clear();
    Form1->SetClientHeight(client.height);
    Form1->SetClientWidth(client.width);
    const std::vector<Call> calls = gl_recorder::CallsOutsidePrimitives();
    ASSERT_GE(calls.size(), 6u) << "no resize handled";

    // Height first, then width: the last glViewport starts the resize to the final size.
    std::size_t at = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].name == "glViewport") at = i;
    }
    ASSERT_LE(at + 6, calls.size());
    const std::int64_t w = Form1->Width(), h = Form1->Height();
    const double left = h < w ? static_cast<double>(w * -100) / static_cast<double>(h) : -100;
    const double right = h < w ? static_cast<double>(w * 100) / static_cast<double>(h) : 100;
    const double bottom = h < w ? -100 : static_cast<double>(h * -100) / static_cast<double>(w);
    const double top = h < w ? 100 : static_cast<double>(h * 100) / static_cast<double>(w);
    const std::vector<Call> expected = {
        {"glViewport", {0, 0, static_cast<double>(w), static_cast<double>(h)}},
        {"glMatrixMode", {GL_PROJECTION}},
        {"glLoadIdentity", {}},
        {"glOrtho", {left, right, bottom, top, -150, 150}},
        {"glMatrixMode", {GL_MODELVIEW}},
        {"glLoadIdentity", {}},
    };
    ExpectCalls(std::vector<Call>(calls.begin() + static_cast<std::ptrdiff_t>(at),
                                  calls.begin() + static_cast<std::ptrdiff_t>(at + 6)),
                expected);
  }
}

}  // namespace
