#include "primitives/CurvedBands.h"

#include "primitives/SolidVertex.h"

namespace {

constexpr int kSegments = kOutlineSegments;

// The face between two arcs over one segment, at one height.
void EmitSpan(const OutlinePoint& a0, const OutlinePoint& a1,
              const OutlinePoint& b1, const OutlinePoint& b0, float z) {
  glBegin(GL_POLYGON);
  EmitVertex(a0, z);
  EmitVertex(a1, z);
  EmitVertex(b1, z);
  EmitVertex(b0, z);
  glEnd();
}

// The wall under one segment of an arc: along the segment at the first height,
// back along it at the second.
void EmitWall(const OutlinePoint& from, const OutlinePoint& to, float first, float second) {
  glBegin(GL_POLYGON);
  EmitVertex(from, first);
  EmitVertex(to, first);
  EmitVertex(to, second);
  EmitVertex(from, second);
  glEnd();
}

// The wall across the band between one point of each arc.
void EmitEndWall(const OutlinePoint& free, const OutlinePoint& hub, float base, float top) {
  glBegin(GL_POLYGON);
  EmitVertex(free, base);
  EmitVertex(free, top);
  EmitVertex(hub, top);
  EmitVertex(hub, base);
  glEnd();
}

}  // namespace

void DrawArcBand(double TX, double TY,
                 double CX1, double CY1, double R1, double Start1, double Sweep1,
                 double CX2, double CY2, double R2, double Start2, double Sweep2,
                 double Depth) {
  glTranslatef(static_cast<float>(TX), static_cast<float>(TY), 0.0f);

  const double start1 = Start1 * kRadiansPerDegree;
  const double sweep1 = Sweep1 * kRadiansPerDegree;
  const double start2 = Start2 * kRadiansPerDegree;
  const double sweep2 = Sweep2 * kRadiansPerDegree;
  const ArcPoints p = PointsOfArc(CX1, CY1, R1, start1, sweep1);
  const ArcPoints q = PointsOfArc(CX2, CY2, R2, start2, sweep2);
  const float base = 0.0f;
  const float top = static_cast<float>(Depth);

  // Both ends stay open: no face joins the first or the last points of the arcs.
  for (int i = 0; i < kSegments; ++i) {
    EmitSpan(p[i], p[i + 1], q[i + 1], q[i], base);
    EmitSpan(p[i], p[i + 1], q[i + 1], q[i], top);
    EmitWall(p[i], p[i + 1], base, top);
    EmitWall(q[i], q[i + 1], base, top);
  }

  glTranslatef(static_cast<float>(-TX), static_cast<float>(-TY), 0.0f);
}

void DrawHubBand(double CX, double CY, double Start, double Sweep, double R,
                 double HubStart, double HubSweep, double HubR, double Depth) {
  const double start = Start * kRadiansPerDegree;
  const double sweep = Sweep * kRadiansPerDegree;
  const double hubStart = HubStart * kRadiansPerDegree;
  const double hubSweep = HubSweep * kRadiansPerDegree;
  const ArcPoints p = PointsOfArc(CX, CY, R, start, sweep);
  const ArcPoints h = PointsOfHubArc(HubR, hubStart, hubSweep);
  const float base = 0.0f;
  const float top = static_cast<float>(Depth);

  // Walls here list their upper edge first.
  for (int i = 0; i < kSegments; ++i) {
    EmitSpan(p[i], p[i + 1], h[i + 1], h[i], base);
    EmitSpan(p[i], p[i + 1], h[i + 1], h[i], top);
    EmitWall(p[i], p[i + 1], top, base);
    EmitWall(h[i], h[i + 1], top, base);
  }
  EmitEndWall(p[kSegments], h[kSegments], base, top);
  EmitEndWall(p[0], h[0], base, top);
}
