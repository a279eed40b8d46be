// The OpenGL 1.1 entry points the program calls, and those the layer's cases against Mesa
// check (tests/webgl), on the current GlContext. Without a current context they do
// nothing, as the desktop libraries do; between glBegin and glEnd only vertex, normal and
// material calls are allowed.
#include <GL/gl.h>

#include "platform/web/gl/GlContext.h"
#include "platform/web/gl/WebGlCalls.h"

namespace {

// The current context when a call outside glBegin/glEnd may go on, else null (with the error).
GlContext* OutsidePrimitive() {
  GlContext* gl = CurrentGlContext();
  if (gl && gl->InsidePrimitive()) {
    gl->Fail(GL_INVALID_OPERATION);
    return nullptr;
  }
  return gl;
}

bool IsDepthFunction(GLenum function) { return function >= GL_NEVER && function <= GL_ALWAYS; }

// Light 0, the one light this layer has; null for any other.
LightSource* LightOf(GlContext& gl, GLenum light) { return light == GL_LIGHT0 ? &gl.Lighting().light0 : nullptr; }

// Sets one of the light's values from `params`; false for a name or value it refuses.
GLenum SetLight(GlContext& gl, LightSource& light, GLenum name, const GLfloat* params) {
  switch (name) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR: {
      float* target = name == GL_AMBIENT ? light.ambient : name == GL_DIFFUSE ? light.diffuse : light.specular;
      for (int i = 0; i < 4; ++i) target[i] = params[i];
      return GL_NO_ERROR;
    }
    case GL_POSITION: {
      // Kept in eye coordinates, through the model-view matrix of this moment.
      const Vector4 eye = gl.ModelView() * Vector4{params[0], params[1], params[2], params[3]};
      const float position[4] = {eye.x, eye.y, eye.z, eye.w};
      for (int i = 0; i < 4; ++i) light.position[i] = position[i];
      return GL_NO_ERROR;
    }
    case GL_SPOT_DIRECTION:
      TransformDirection(gl.ModelView(), params, light.spotDirection);
      return GL_NO_ERROR;
    case GL_SPOT_EXPONENT:
      if (params[0] < 0 || params[0] > 128) return GL_INVALID_VALUE;
      light.spotExponent = params[0];
      return GL_NO_ERROR;
    case GL_SPOT_CUTOFF:
      if ((params[0] < 0 || params[0] > 90) && params[0] != 180) return GL_INVALID_VALUE;
      light.spotCutoff = params[0];
      return GL_NO_ERROR;
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION:
      if (params[0] < 0) return GL_INVALID_VALUE;
      light.attenuation[name - GL_CONSTANT_ATTENUATION] = params[0];
      return GL_NO_ERROR;
  }
  return GL_INVALID_ENUM;
}

GLenum SetMaterial(MaterialFace& face, GLenum name, const GLfloat* params) {
  float* target = nullptr;
  switch (name) {
    case GL_AMBIENT: target = face.ambient; break;
    case GL_DIFFUSE: target = face.diffuse; break;
    case GL_SPECULAR: target = face.specular; break;
    case GL_EMISSION: target = face.emission; break;
    case GL_SHININESS:
      if (params[0] < 0 || params[0] > 128) return GL_INVALID_VALUE;
      face.shininess = params[0];
      return GL_NO_ERROR;
    default:
      return GL_INVALID_ENUM;
  }
  for (int i = 0; i < 4; ++i) target[i] = params[i];
  return GL_NO_ERROR;
}

void Material(GLenum faceName, GLenum name, const GLfloat* params) {
  GlContext* gl = CurrentGlContext();
  if (!gl) return;
  if (faceName != GL_FRONT && faceName != GL_BACK && faceName != GL_FRONT_AND_BACK) return gl->Fail(GL_INVALID_ENUM);
  // One-sided lighting never reads the back material: a value for it is checked, not kept.
  MaterialFace& front = gl->Lighting().front;
  MaterialFace back = front;
  const GLenum error = SetMaterial(faceName == GL_BACK ? back : front, name, params);
  if (error != GL_NO_ERROR) gl->Fail(error);
}

}  // namespace

extern "C" {

GLenum GLAPIENTRY glGetError() {
  GlContext* gl = CurrentGlContext();
  if (!gl) return GL_NO_ERROR;
  if (gl->InsidePrimitive()) {
    gl->Fail(GL_INVALID_OPERATION);
    return GL_NO_ERROR;
  }
  return gl->TakeError();
}

void GLAPIENTRY glBegin(GLenum mode) {
  if (GlContext* gl = OutsidePrimitive()) gl->Begin(mode);
}

void GLAPIENTRY glEnd() {
  GlContext* gl = CurrentGlContext();
  if (!gl) return;
  if (!gl->InsidePrimitive()) return gl->Fail(GL_INVALID_OPERATION);
  gl->End();
}

void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  GlContext* gl = CurrentGlContext();
  // Outside glBegin/glEnd a vertex is no error, and draws nothing.
  if (gl && gl->InsidePrimitive()) gl->Vertex(x, y, z);
}

void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  if (GlContext* gl = CurrentGlContext()) gl->Normal(x, y, z);
}

void GLAPIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  const float colour[4] = {red, green, blue, alpha};
  for (int i = 0; i < 4; ++i) gl->clearColor[i] = colour[i] < 0 ? 0 : colour[i] > 1 ? 1 : colour[i];
}

void GLAPIENTRY glClear(GLbitfield mask) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  constexpr GLbitfield kKnown = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_ACCUM_BUFFER_BIT;
  if (mask & ~kKnown) return gl->Fail(GL_INVALID_VALUE);
  gl->Flush();
  const float* c = gl->clearColor;
  veirosa_webgl_clear((mask & GL_COLOR_BUFFER_BIT) != 0, (mask & GL_DEPTH_BUFFER_BIT) != 0, c[0], c[1], c[2], c[3]);
}

// The program only ever enables: glDisable is not part of this layer.
void GLAPIENTRY glEnable(GLenum capability) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  LightingState& lighting = gl->Lighting();
  switch (capability) {
    case GL_LIGHT0:
      lighting.light0.enabled = true;
      return;
    case GL_LIGHTING:
      lighting.enabled = true;
      return;
    case GL_NORMALIZE:
      lighting.normalize = true;
      return;
    case GL_DEPTH_TEST:
      gl->Flush();
      gl->enabledDepthTest = true;
      veirosa_webgl_depth_test(1, 0);
      return;
  }
  gl->Fail(GL_INVALID_ENUM);  // a capability this layer does not implement
}

void GLAPIENTRY glDepthFunc(GLenum function) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  if (!IsDepthFunction(function)) return gl->Fail(GL_INVALID_ENUM);
  gl->Flush();
  veirosa_webgl_depth_test(gl->enabledDepthTest, static_cast<int>(function));
}

void GLAPIENTRY glShadeModel(GLenum mode) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  if (mode != GL_FLAT && mode != GL_SMOOTH) return gl->Fail(GL_INVALID_ENUM);
  gl->flatShading = mode == GL_FLAT;
}

void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  if (width < 0 || height < 0) return gl->Fail(GL_INVALID_VALUE);
  gl->Flush();
  veirosa_webgl_viewport(x, y, width, height);
}

void GLAPIENTRY glFlush() {
  if (GlContext* gl = OutsidePrimitive()) gl->Flush();
}

void GLAPIENTRY glMatrixMode(GLenum mode) {
  GlContext* gl = OutsidePrimitive();
  if (gl && !gl->SelectMatrixStack(mode)) gl->Fail(GL_INVALID_ENUM);
}

void GLAPIENTRY glLoadIdentity() {
  if (GlContext* gl = OutsidePrimitive()) gl->CurrentMatrix() = IdentityMatrix();
}

void GLAPIENTRY glPushMatrix() {
  if (GlContext* gl = OutsidePrimitive()) gl->PushMatrix();
}

void GLAPIENTRY glPopMatrix() {
  if (GlContext* gl = OutsidePrimitive()) gl->PopMatrix();
}

void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  if (GlContext* gl = OutsidePrimitive()) gl->MultiplyCurrent(RotationMatrix(angle, x, y, z));
}

void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
  if (GlContext* gl = OutsidePrimitive()) gl->MultiplyCurrent(TranslationMatrix(x, y, z));
}

void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z) {
  glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
                        GLdouble zFar) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  if (left == right || bottom == top || zNear == zFar) return gl->Fail(GL_INVALID_VALUE);
  gl->MultiplyCurrent(OrthoMatrix(static_cast<float>(left), static_cast<float>(right), static_cast<float>(bottom),
                                  static_cast<float>(top), static_cast<float>(zNear), static_cast<float>(zFar)));
}

void GLAPIENTRY glLightfv(GLenum lightName, GLenum name, const GLfloat* params) {
  GlContext* gl = OutsidePrimitive();
  if (!gl) return;
  LightSource* light = LightOf(*gl, lightName);
  const GLenum error = light ? SetLight(*gl, *light, name, params) : GLenum(GL_INVALID_ENUM);
  if (error != GL_NO_ERROR) gl->Fail(error);
}

// The scalar forms take any name, as the usual drivers do: a colour or a position given
// this way is the value followed by zeros.
void GLAPIENTRY glLightf(GLenum lightName, GLenum name, GLfloat param) {
  const GLfloat params[4] = {param, 0, 0, 0};
  glLightfv(lightName, name, params);
}

void GLAPIENTRY glMaterialfv(GLenum face, GLenum name, const GLfloat* params) { Material(face, name, params); }

void GLAPIENTRY glMaterialf(GLenum face, GLenum name, GLfloat param) {
  const GLfloat params[4] = {param, 0, 0, 0};
  Material(face, name, params);
}

}  // extern "C"
