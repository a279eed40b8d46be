#include "platform/web/gl/GlContext.h"

#include <cmath>

#include "platform/web/gl/Lighting.h"
#include "platform/web/gl/WebGlCalls.h"

namespace {

GlContext* current = nullptr;

// The stack depths of the usual desktop drivers.
constexpr size_t kModelViewDepth = 32;
constexpr size_t kProjectionDepth = 32;

}  // namespace

GlContext* CurrentGlContext() { return current; }
void SetCurrentGlContext(GlContext* context) {
  if (current && current != context) current->Flush();
  current = context;
}

GlContext::GlContext()
    : modelView_{IdentityMatrix()},
      projection_{IdentityMatrix()},
      current_(&modelView_),
      currentLimit_(kModelViewDepth) {
  // Light 0 is white until set.
  for (float* colour : {lighting_.light0.diffuse, lighting_.light0.specular})
    for (int i = 0; i < 4; ++i) colour[i] = 1;
}

void GlContext::Fail(GLenum error) {
  if (error_ == GL_NO_ERROR) error_ = error;
}

// Only the errors of the calls themselves, which this layer checks as the desktop drivers
// do. WebGL's own error state is not read: that waits for the GPU process to finish every
// frame, and the calls this layer makes are valid by then.
GLenum GlContext::TakeError() {
  const GLenum error = error_;
  error_ = GL_NO_ERROR;
  return error;
}

bool GlContext::SelectMatrixStack(GLenum mode) {
  switch (mode) {
    case GL_MODELVIEW:
      current_ = &modelView_;
      currentLimit_ = kModelViewDepth;
      return true;
    case GL_PROJECTION:
      current_ = &projection_;
      currentLimit_ = kProjectionDepth;
      return true;
  }
  return false;  // the texture matrix too: this layer draws no textures
}

Matrix4& GlContext::CurrentMatrix() {
  if (current_ == &modelView_) ModelViewChanged();
  return current_->back();
}

void GlContext::MultiplyCurrent(const Matrix4& m) {
  Matrix4& top = CurrentMatrix();
  top = top * m;
}

void GlContext::PushMatrix() {
  if (current_->size() >= currentLimit_) return Fail(GL_STACK_OVERFLOW);
  current_->push_back(current_->back());
}

void GlContext::PopMatrix() {
  if (current_->size() <= 1) return Fail(GL_STACK_UNDERFLOW);
  current_->pop_back();
  if (current_ == &modelView_) ModelViewChanged();
}

void GlContext::Normal(float x, float y, float z) {
  normal_[0] = x;
  normal_[1] = y;
  normal_[2] = z;
}

void GlContext::Begin(GLenum mode) {
  // The program draws polygons; strips are drawn as well. Any other mode is refused,
  // as an unknown one, rather than drawn as something else or not at all.
  if (mode != GL_POLYGON && mode != GL_TRIANGLE_STRIP) return Fail(GL_INVALID_ENUM);
  inside_ = true;
  mode_ = mode;
  primitive_.clear();
}

void GlContext::Vertex(float x, float y, float z) {
  const Vector4 eye = ModelView() * Vector4{x, y, z, 1};
  const Vector4 clip = projection_.back() * eye;
  LitVertex vertex{{clip.x, clip.y, clip.z, clip.w}, {1, 1, 1, 1}};
  if (lighting_.enabled) {
    if (!normalMatrixValid_) {
      NormalMatrix(ModelView(), normalMatrix_);
      normalMatrixValid_ = true;
    }
    float normal[3];
    for (int row = 0; row < 3; ++row)
      normal[row] = normalMatrix_[row * 3] * normal_[0] + normalMatrix_[row * 3 + 1] * normal_[1] +
                    normalMatrix_[row * 3 + 2] * normal_[2];
    if (lighting_.normalize) {
      const float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
      if (length != 0)
        for (float& n : normal) n /= length;
    }
    LitVertexColor(lighting_, normal, eye, vertex.color);
  }
  primitive_.push_back(vertex);
}

void GlContext::EmitTriangle(size_t a, size_t b, size_t c, size_t provoking) {
  for (size_t index : {a, b, c}) {
    const LitVertex& v = primitive_[index];
    const float* color = flatShading ? primitive_[provoking].color : v.color;
    triangles_.insert(triangles_.end(), v.clip, v.clip + 4);
    triangles_.insert(triangles_.end(), color, color + 4);
  }
}

void GlContext::End() {
  inside_ = false;
  const size_t n = primitive_.size();
  if (mode_ == GL_POLYGON) {
    // A convex polygon as a fan from its first vertex, which also gives its flat colour.
    for (size_t i = 1; i + 1 < n; ++i) EmitTriangle(0, i, i + 1, 0);
  } else {
    for (size_t i = 0; i + 2 < n; ++i)
      i % 2 == 0 ? EmitTriangle(i, i + 1, i + 2, i + 2) : EmitTriangle(i + 1, i, i + 2, i + 2);
  }
  primitive_.clear();
}

void GlContext::Flush() {
  if (triangles_.empty()) return;
  veirosa_webgl_draw_triangles(triangles_.data(), static_cast<int>(triangles_.size() / 8));
  triangles_.clear();
}
