/*
 * Draws the logo in a view kept here and turns that view on a key. The two functions share
 * ViewAngles, so a turn shows at the next draw, which the caller must ask for.
 */
#include "bench/baseline/MinimalLogoFrame.h"

#include <GL/gl.h>

#include "controls/KeyPress.h"
#include "model/LogoModel.h"

namespace {
// The minimal window's own view, as the program keeps its.
TViewAngles ViewAngles = {0, 0, 0};
const TViewAngles InitialViewAngles = {0, 0, 0};
}  // namespace

void DrawMinimalLogoFrame() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Saving the matrix keeps the turns from adding up from frame to frame.
  glPushMatrix();
  glRotated(ViewAngles.X, 1, 0, 0);
  glRotated(ViewAngles.Y, 0, 1, 0);
  glRotated(ViewAngles.Z, 0, 0, 1);
  DrawLogoModel();
  glPopMatrix();
}

bool TurnMinimalLogo(int key) {
  const ViewKey viewKey = ViewKeyFor(static_cast<char>(key));
  if (viewKey == ViewKey::None) return false;
  ViewAngles = AnglesAfterKey(viewKey, ViewAngles, InitialViewAngles);
  return true;
}
