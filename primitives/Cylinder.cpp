#include "primitives/Cylinder.h"

#include "primitives/SolidVertex.h"

namespace {

constexpr int kSides = kOutlineSegments;

}  // namespace

// The last wall closes the ring with point 10, not with point 0.
void DrawCylinder(double R, double Depth, double TX, double TY, double TZ) {
  glTranslated(TX, TY, TZ);

  const ArcPoints ring = PointsOfRing(R);
  const float base = 0.0f;
  const float top = static_cast<float>(Depth);

  glBegin(GL_POLYGON);
  for (int k = 0; k < kSides; ++k) EmitVertex(ring[k], base);
  glEnd();

  glBegin(GL_POLYGON);
  for (int k = 0; k < kSides; ++k) EmitVertex(ring[k], top);
  glEnd();

  // Each wall lists its upper edge first.
  for (int i = 0; i < kSides; ++i) {
    glBegin(GL_POLYGON);
    EmitVertex(ring[i], top);
    EmitVertex(ring[i + 1], top);
    EmitVertex(ring[i + 1], base);
    EmitVertex(ring[i], base);
    glEnd();
  }

  glTranslated(-TX, -TY, -TZ);
}
