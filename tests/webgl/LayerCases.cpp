// Runs every case on the web's fixed-function layer, built for this machine, with the
// page's WebGL calls answered by a one-pixel rasterizer: prints, per case,
// "NAME ERROR RED GREEN BLUE" for the centre pixel.
#include <cmath>
#include <cstdio>
#include <vector>

#include <GL/gl.h>

#include "platform/web/gl/GlContext.h"
#include "tests/webgl/GlCases.h"

namespace {

struct Pixel {
  float colour[4];
  float depth;
} pixel;
bool depthTest = false;
int depthFunction = GL_LESS;
int viewport[4] = {0, 0, kCaseSize, kCaseSize};

bool Passes(float depth) {
  if (!depthTest) return true;
  switch (depthFunction) {
    case GL_NEVER: return false;
    case GL_LESS: return depth < pixel.depth;
    case GL_EQUAL: return depth == pixel.depth;
    case GL_LEQUAL: return depth <= pixel.depth;
    case GL_GREATER: return depth > pixel.depth;
    case GL_NOTEQUAL: return depth != pixel.depth;
    case GL_GEQUAL: return depth >= pixel.depth;
  }
  return true;
}

// The centre of the window's centre pixel inside one triangle: colour and depth by
// barycentric interpolation in window coordinates.
void Rasterize(const float* v) {
  // The pixel the Mesa side reads: column and row kCaseSize / 2, sampled at its centre.
  const int centrePixel = kCaseSize / 2;
  const float cx = static_cast<float>(centrePixel) + 0.5f, cy = cx;
  float x[3], y[3], z[3];
  for (int i = 0; i < 3; ++i) {
    const float* p = v + i * 8;
    x[i] = static_cast<float>(viewport[0]) + (p[0] / p[3] + 1) * static_cast<float>(viewport[2]) / 2;
    y[i] = static_cast<float>(viewport[1]) + (p[1] / p[3] + 1) * static_cast<float>(viewport[3]) / 2;
    z[i] = (p[2] / p[3] + 1) / 2;
  }
  const float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (area == 0) return;
  float w[3];
  w[0] = ((x[1] - cx) * (y[2] - cy) - (x[2] - cx) * (y[1] - cy)) / area;
  w[1] = ((x[2] - cx) * (y[0] - cy) - (x[0] - cx) * (y[2] - cy)) / area;
  w[2] = 1 - w[0] - w[1];
  if (w[0] < 0 || w[1] < 0 || w[2] < 0) return;
  const float depth = w[0] * z[0] + w[1] * z[1] + w[2] * z[2];
  if (depth < 0 || depth > 1 || !Passes(depth)) return;
  pixel.depth = depth;
  for (int c = 0; c < 4; ++c) pixel.colour[c] = w[0] * v[4 + c] + w[1] * v[12 + c] + w[2] * v[20 + c];
}

int Byte(float value) { return static_cast<int>(std::lround(value * 255)); }

}  // namespace

extern "C" {
void veirosa_webgl_draw_triangles(const float* vertices, int count) {
  for (int i = 0; i + 2 < count; i += 3) Rasterize(vertices + i * 8);
}
void veirosa_webgl_clear(int colour, int depth, float red, float green, float blue, float alpha) {
  if (colour) pixel.colour[0] = red, pixel.colour[1] = green, pixel.colour[2] = blue, pixel.colour[3] = alpha;
  if (depth) pixel.depth = 1;
}
void veirosa_webgl_viewport(int x, int y, int width, int height) {
  viewport[0] = x;
  viewport[1] = y;
  viewport[2] = width;
  viewport[3] = height;
}
void veirosa_webgl_depth_test(int enabled, int function) {
  depthTest = enabled != 0;
  if (function) depthFunction = function;
}
}

int main() {
  std::vector<GlCase> cases = GlCases();
  cases.insert(cases.end(), RefusedCases().begin(), RefusedCases().end());
  for (const GlCase& glCase : cases) {
    GlContext context;
    SetCurrentGlContext(&context);
    pixel = {{0, 0, 0, 0}, 1};
    depthTest = false;
    depthFunction = GL_LESS;
    veirosa_webgl_viewport(0, 0, kCaseSize, kCaseSize);
    glCase.draw();
    const GLenum error = glGetError();
    glFlush();
    std::printf("%s %u %d %d %d\n", glCase.name, error, Byte(pixel.colour[0]), Byte(pixel.colour[1]),
                Byte(pixel.colour[2]));
    SetCurrentGlContext(nullptr);
  }
  return 0;
}
