/*
 * Draws the solid in the current transform as two cap polygons and a ring of four-cornered walls.
 */
#include "primitives/ExtrudedOutline.h"

void DrawExtrudedOutline(const OutlinePoint* corners, std::size_t count, double Depth) {
  const float base = 0.0f;
  const float top = static_cast<float>(Depth);

  glBegin(GL_POLYGON);
  for (std::size_t k = 0; k < count; ++k) EmitVertex(corners[k], base);
  glEnd();

  glBegin(GL_POLYGON);
  for (std::size_t k = 0; k < count; ++k) EmitVertex(corners[k], top);
  glEnd();

  for (std::size_t a = 0; a < count; ++a) {
    const OutlinePoint& from = corners[a];
    // The modulo wraps the last edge: with 4 corners, a = 3 joins corner 3 to corner 0.
    const OutlinePoint& to = corners[(a + 1) % count];
    glBegin(GL_POLYGON);
    EmitVertex(from, base);
    EmitVertex(to, base);
    EmitVertex(to, top);
    EmitVertex(from, top);
    glEnd();
  }
}
