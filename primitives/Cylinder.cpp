#include "primitives/Cylinder.h"

#include "primitives/SolidVertex.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSides = 10;

}  // namespace

// The ring points are fixed angles of a full turn, no degrees involved. Point 10
// comes from the formula like the others, so the last wall closes the ring with
// it rather than with point 0.
void DrawCylinder(double R, double Depth, double TX, double TY, double TZ) {
  glTranslated(TX, TY, TZ);

  std::array<OutlinePoint, kSides + 1> ring;
  for (int k = 0; k <= kSides; ++k) {
    const double angle = 2.0 * kPi * k / kSides;
    ring[k] = {R * std::cos(angle), R * std::sin(angle)};
  }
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
