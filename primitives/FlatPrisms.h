// Extruded triangles and quadrilaterals: the outline lies in the X-Y plane,
// relative to the anchor (TX, TY), and is extruded from z = 0 to z = Depth.
#pragma once

void DrawTrianglePrism(double TX, double TY,
                       double X1, double Y1, double X2, double Y2,
                       double X3, double Y3, double Depth);

void DrawQuadPrism(double TX, double TY,
                   double X1, double Y1, double X2, double Y2,
                   double X3, double Y3, double X4, double Y4, double Depth);
