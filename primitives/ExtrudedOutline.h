// A convex outline of a few corners extruded from z = 0 to z = Depth: base, top,
// then one wall per edge, the last edge closing back to the first corner.
#pragma once

#include "primitives/SolidVertex.h"

#include <cstddef>

void DrawExtrudedOutline(const OutlinePoint* corners, std::size_t count, double Depth);
