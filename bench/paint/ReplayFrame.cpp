/*
 * Draws the comparison frames: clear, optionally the logo turned by the current ViewAngles, then
 * swap. The two logo frames share one routine and differ only in the function that sends the
 * vertices.
 */
#include "bench/paint/ReplayFrame.h"

#include <GL/gl.h>

#include "app/Logo.h"
#include "bench/paint/LogoVertices.h"

namespace {

void DrawRotated(TDeviceContext deviceContext, void (*drawLogo)()) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  // OpenGL applies the last rotation first, so vertices turn about Z, then Y, then X.
  glRotatef(static_cast<GLfloat>(ViewAngles.X), 1, 0, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Y), 0, 1, 0);
  glRotatef(static_cast<GLfloat>(ViewAngles.Z), 0, 0, 1);
  drawLogo();
  SwapDeviceBuffers(deviceContext);
  // Restores the matrix, so rotations do not add up across frames.
  glPopMatrix();
}

}  // namespace

void DrawReplayFrame(TDeviceContext deviceContext) { DrawRotated(deviceContext, ReplayLogoVertices); }

void DrawBatchedFrame(TDeviceContext deviceContext) { DrawRotated(deviceContext, ReplayLogoTrianglesBatched); }

void DrawEmptyFrame(TDeviceContext deviceContext) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SwapDeviceBuffers(deviceContext);
}
