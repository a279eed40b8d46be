// The state of one OpenGL 1.1 context drawn through WebGL: the model-view and projection
// matrices, light 0, the front material, the primitive being built and the error flag.
// Vertices are transformed and lit here, per vertex as the desktop drivers do, and handed
// to WebGL as coloured triangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <GL/gl.h>

#include "platform/web/gl/Matrix.h"

struct LightSource {
  float ambient[4] = {0, 0, 0, 1};
  float diffuse[4] = {0, 0, 0, 1};
  float specular[4] = {0, 0, 0, 1};
  float position[4] = {0, 0, 1, 0};  // in eye coordinates
  float spotDirection[3] = {0, 0, -1};
  float spotExponent = 0;
  float spotCutoff = 180;
  float attenuation[3] = {1, 0, 0};  // constant, linear, quadratic
  bool enabled = false;
};

struct MaterialFace {
  float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
  float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
  float specular[4] = {0, 0, 0, 1};
  float emission[4] = {0, 0, 0, 1};
  float shininess = 0;
};

// The program lights its logo with light 0 alone, one-sided, so the other lights and the
// back material are left out.
struct LightingState {
  LightSource light0;
  MaterialFace front;
  float sceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
  bool enabled = false;
  bool normalize = false;
};

class GlContext {
public:
  GlContext();

  // Records `error` unless an earlier one waits to be read, as glGetError reports the first.
  void Fail(GLenum error);
  GLenum TakeError();

  bool InsidePrimitive() const { return inside_; }
  void Begin(GLenum mode);
  void Vertex(float x, float y, float z);
  void End();
  void Normal(float x, float y, float z);

  // The matrix stack glMatrixMode chose.
  bool SelectMatrixStack(GLenum mode);
  Matrix4& CurrentMatrix();
  void MultiplyCurrent(const Matrix4& m);
  void PushMatrix();
  void PopMatrix();
  const Matrix4& ModelView() const { return modelView_.back(); }

  LightingState& Lighting() { return lighting_; }
  bool enabledDepthTest = false;
  bool flatShading = false;
  float clearColor[4] = {0, 0, 0, 0};

  // Sends the triangles gathered so far to WebGL, before anything that changes how
  // they would be drawn.
  void Flush();

private:
  struct LitVertex {
    float clip[4];
    float color[4];
  };

  GLenum error_ = GL_NO_ERROR;
  bool inside_ = false;
  GLenum mode_ = 0;
  float normal_[3] = {0, 0, 1};
  std::vector<Matrix4> modelView_, projection_;
  std::vector<Matrix4>* current_;
  size_t currentLimit_;
  bool normalMatrixValid_ = false;
  float normalMatrix_[9] = {};
  std::vector<LitVertex> primitive_;
  std::vector<float> triangles_;
  LightingState lighting_;

  void ModelViewChanged() { normalMatrixValid_ = false; }
  void EmitTriangle(size_t a, size_t b, size_t c, size_t provoking);
};

// The context of the calling thread, or null when none is current: GL calls then do nothing.
GlContext* CurrentGlContext();
void SetCurrentGlContext(GlContext* context);
