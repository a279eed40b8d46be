/*
 * Turns window sizes into the pixel origin and scale of model units; an outer size of 600 by 500
 * gives 2.5 pixels per unit.
 */
#include "tests/scene/ModelPlacement.h"

#include <algorithm>

ModelPlacement PlacementAfterResize(int outerWidth, int outerHeight, int clientHeight) {
  const double unit = std::min(outerWidth, outerHeight) / 200.0;
  return {outerWidth / 2.0, clientHeight - outerHeight / 2.0, unit, unit};
}

ModelPlacement PlacementBeforeResize(int clientWidth, int clientHeight) {
  return {clientWidth / 2.0, clientHeight / 2.0, clientWidth / 200.0, clientHeight / 200.0};
}
