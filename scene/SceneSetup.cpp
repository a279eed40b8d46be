/*
 * Puts the creation-time volume on the current matrix, then sets the depth test, the front
 * material and light 0. glOrtho multiplies whatever matrix is current, so the code relies on the
 * model-view mode that a new context starts in. It needs a current context and has to run before
 * the first viewport change, which replaces the volume with the identity.
 */
#include "scene/SceneSetup.h"

#include <GL/gl.h>

#include "scene/Lighting.h"

namespace {
GLfloat Single(double value) { return static_cast<GLfloat>(value); }
}  // namespace

void SetupScene() {
  // Onto the model-view matrix: the light position below is given through it, which puts
  // the light on the viewer's side for the life of the context.
  glOrtho(kSetupVolume[0], kSetupVolume[1], kSetupVolume[2], kSetupVolume[3], kSetupVolume[4], kSetupVolume[5]);

  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glDepthFunc(GL_LESS);
  glEnable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 0);
  glShadeModel(GL_SMOOTH);

  glMaterialfv(GL_FRONT, GL_AMBIENT, MaterialAmbient);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, MaterialDiffuse);
  glMaterialfv(GL_FRONT, GL_SPECULAR, MaterialSpecular);
  glMaterialf(GL_FRONT, GL_SHININESS, Single(Shininess));
  glMaterialfv(GL_FRONT, GL_EMISSION, MaterialEmission);

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The push copies the top matrix, so the light still goes through the volume; the pop leaves
  // that volume in force and the stack at its former depth.
  glPushMatrix();
  glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
  glLightfv(GL_LIGHT0, GL_AMBIENT, LightAmbient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, LightDiffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, LightSpecular);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, SpotDirection);
  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, Single(SpotExponent));
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, Single(SpotCutoff));
  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, Single(ConstantAttenuation));
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, Single(LinearAttenuation));
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, Single(QuadraticAttenuation));
  glPopMatrix();
}
