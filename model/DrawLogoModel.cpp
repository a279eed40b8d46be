// Draws the logo row by row; each row is placed by its own parameters alone.
#include "model/LogoModel.h"

#include "primitives/CurvedBands.h"
#include "primitives/Cylinder.h"
#include "primitives/FlatPrisms.h"

void DrawLogoRow(const LogoRow& row) {
  // Each case passes on just the leading entries its solid takes: a Cylinder row reads p[0] to
  // p[4] and ignores the zeros after them. These counts must agree with ParameterCount and the
  // table.
  const double* p = row.Params;
  switch (row.Kind) {
    case LogoPrimitive::HubBand:
      DrawHubBand(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
      break;
    case LogoPrimitive::Cylinder:
      DrawCylinder(p[0], p[1], p[2], p[3], p[4]);
      break;
    case LogoPrimitive::TrianglePrism:
      DrawTrianglePrism(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
      break;
    case LogoPrimitive::QuadPrism:
      DrawQuadPrism(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10]);
      break;
    case LogoPrimitive::ArcBand:
      // This case uses all 13 entries, so a longer parameter list needs MaxParameterCount raised
      // first.
      DrawArcBand(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12]);
      break;
  }
}

void DrawLogoModel() {
  for (const LogoRow& row : LogoModel) {
    DrawLogoRow(row);
  }
}
