// The emblem seen from the front: the X-Y outline of each of its solids, in model units,
// for pictures of the logo that are not drawn with OpenGL (the program's icon).
#pragma once

#include <vector>

#include "primitives/OutlinePoints.h"

enum class EmblemPart {
  Ray,        // a band from the hub outwards
  StudMount,  // a band that joins a stud to the hub
  Stud,       // one of the three studs
};

struct EmblemOutline {
  EmblemPart Part;
  std::vector<OutlinePoint> Corners;  // a closed outline, counterclockwise, no point twice in a row
};

// Every solid of the emblem's rows of LogoModel, in table order.
std::vector<EmblemOutline> EmblemOutlines();

// The radius of the open circle the bands start from.
double EmblemHubRadius();
