/*
 * Draws one frame of the logo, turned by the global ViewAngles, swaps it in and throws if OpenGL
 * reports an error.
 */
#include <stdexcept>
#include <string>

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/Logo.h"
#include "controls/ViewAngles.h"
#include "model/LogoModel.h"

void TForm1::FormPaint(TObject*) {
  if (!GLReady) return;

  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glPushMatrix();
  // Each call multiplies on the right, so a vertex is turned about Z first, then Y, then X.
  glRotatef(static_cast<GLfloat>(ViewAngles.X), 1, 0, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Y), 0, 1, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Z), 0, 0, 1);
  DrawLogoModel();
  SwapDeviceBuffers(DeviceContext);
  glPopMatrix();

  // Read after glPopMatrix, so a throw leaves the matrix stack balanced.
  GLErrorCode = glGetError();
  if (GLErrorCode != GL_NO_ERROR) {
    const GLubyte* text = gluErrorString(GLErrorCode);
    throw std::runtime_error(std::string("Erro no Paint") + '\r' +
                             (text ? reinterpret_cast<const char*>(text) : ""));
  }
}
