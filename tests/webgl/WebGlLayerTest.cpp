// The web's fixed-function layer against real Mesa: for every call sequence of
// GlCases, the same first GL error and the same centre pixel within one level.
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/support/GlTestContext.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/XvfbServer.h"
#include "tests/webgl/GlCases.h"

namespace {

GlCaseResult RunOnMesa(const GlCase& glCase) {
  GlTestContext context(SharedXvfb().Display(), kCaseSize, kCaseSize);
  glViewport(0, 0, kCaseSize, kCaseSize);
  glCase.draw();
  const GLenum error = glGetError();
  const std::vector<unsigned char> rgb = context.ReadPixelsRGB();
  const size_t centre = (static_cast<size_t>(kCaseSize / 2) * kCaseSize + kCaseSize / 2) * 3;
  return {error, rgb[centre], rgb[centre + 1], rgb[centre + 2]};
}

// The layer's results by case name, from its own program.
const std::map<std::string, GlCaseResult>& LayerResults() {
  static const std::map<std::string, GlCaseResult> results = [] {
    std::map<std::string, GlCaseResult> byName;
    std::istringstream lines(RunCommand(VEIROSA_LAYER_CASES).output);
    std::string name;
    GlCaseResult result{};
    while (lines >> name >> result.error >> result.red >> result.green >> result.blue) byName[name] = result;
    return byName;
  }();
  return results;
}

// The layer's result for one case, which its program must have given.
GlCaseResult LayerResult(const GlCase& glCase) {
  const auto found = LayerResults().find(glCase.name);
  if (found == LayerResults().end()) {
    ADD_FAILURE() << "the layer's program gave no result for " << glCase.name;
    return {~0u, -1, -1, -1};
  }
  return found->second;
}

class WebGlLayer : public testing::TestWithParam<GlCase> {};

}  // namespace

void PrintTo(const GlCase& glCase, std::ostream* out) { *out << glCase.name; }

namespace {

TEST_P(WebGlLayer, AgreesWithMesa) {
  const GlCaseResult layer = LayerResult(GetParam());
  const GlCaseResult mesa = RunOnMesa(GetParam());
  EXPECT_EQ(layer.error, mesa.error);
  EXPECT_NEAR(layer.red, mesa.red, 1);
  EXPECT_NEAR(layer.green, mesa.green, 1);
  EXPECT_NEAR(layer.blue, mesa.blue, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebGlLayer, testing::ValuesIn(GlCases()),
                         [](const testing::TestParamInfo<GlCase>& param) { return std::string(param.param.name); });

class WebGlLayerRefusal : public testing::TestWithParam<GlCase> {};

// What the layer leaves out is an error the program's paint reports, never a picture
// drawn otherwise: the first error is GL_INVALID_ENUM and the pixel keeps its colour.
TEST_P(WebGlLayerRefusal, IsAnInvalidEnumAndDrawsNothing) {
  const GlCaseResult layer = LayerResult(GetParam());
  const GlCaseResult mesa = RunOnMesa(GetParam());
  EXPECT_EQ(layer.error, static_cast<unsigned>(GL_INVALID_ENUM));
  EXPECT_EQ(mesa.error, static_cast<unsigned>(GL_NO_ERROR)) << "valid OpenGL, as Mesa shows";
  EXPECT_EQ(layer.red, 255);  // cleared to white
  EXPECT_EQ(layer.green, 255);
  EXPECT_EQ(layer.blue, 255);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebGlLayerRefusal, testing::ValuesIn(RefusedCases()),
                         [](const testing::TestParamInfo<GlCase>& param) { return std::string(param.param.name); });

}  // namespace
