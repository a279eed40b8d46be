/*
 * Moves the current matrix to the anchor, draws the outline there through the shared extrusion and
 * moves back, without using the matrix stack.
 */
#include "primitives/FlatPrisms.h"

#include "primitives/ExtrudedOutline.h"

// The way back is negated in double before rounding, so both translations are
// exact opposites in single precision.
void DrawTrianglePrism(double TX, double TY,
                       double X1, double Y1, double X2, double Y2,
                       double X3, double Y3, double Depth) {
  const OutlinePoint corners[] = {{X1, Y1}, {X2, Y2}, {X3, Y3}};
  glTranslatef(static_cast<float>(TX), static_cast<float>(TY), 0.0f);
  DrawExtrudedOutline(corners, 3, Depth);
  // Later drawing relies on this step; left out, each prism would shift everything drawn after it.
  glTranslatef(static_cast<float>(-TX), static_cast<float>(-TY), 0.0f);
}

void DrawQuadPrism(double TX, double TY,
                   double X1, double Y1, double X2, double Y2,
                   double X3, double Y3, double X4, double Y4, double Depth) {
  // Corners are joined in the order given, so they must run round the outline; swapping two
  // neighbours would make its edges cross.
  const OutlinePoint corners[] = {{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}};
  glTranslatef(static_cast<float>(TX), static_cast<float>(TY), 0.0f);
  DrawExtrudedOutline(corners, 4, Depth);
  glTranslatef(static_cast<float>(-TX), static_cast<float>(-TY), 0.0f);
}
