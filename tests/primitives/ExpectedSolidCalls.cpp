/*
 * Builds, for each solid, the full list of GL calls a correct drawing must record. Constant tables
 * give the faces and their corner order, the builders compute the points, and each face becomes
 * one glBegin, its vertices and glEnd. The order of table rows and of corners is part of the
 * expectation, because the lists are compared call by call. Draw and Expected take the same
 * argument vector, so one test row can drive the solid and its expectation alike.
 */
#include "tests/primitives/ExpectedSolidCalls.h"

#include "primitives/CurvedBands.h"
#include "primitives/Cylinder.h"
#include "primitives/FlatPrisms.h"
#include "tests/primitives/CallSequence.h"

#include <stdexcept>

namespace expected_calls {
namespace {

using call_sequence::AppendPolygon;
using call_sequence::At;
using call_sequence::Point;
using gl_recorder::Vertex;

enum Level { kBase, kTop };

// Flat prisms: corners by number (1-based).
struct Corner {
  // Starts at 1, so Prism subtracts 1 to index its corner list.
  int number;
  Level level;
};
using PrismFace = std::vector<Corner>;

// Base, top, then one wall per edge. Each wall runs along the base and returns along the top, and
// the last one leads from corner 3 back to corner 1.
const std::vector<PrismFace> kTriangleFaces = {
    {{1, kBase}, {2, kBase}, {3, kBase}},
    {{1, kTop}, {2, kTop}, {3, kTop}},
    {{1, kBase}, {2, kBase}, {2, kTop}, {1, kTop}},
    {{2, kBase}, {3, kBase}, {3, kTop}, {2, kTop}},
    {{3, kBase}, {1, kBase}, {1, kTop}, {3, kTop}},
};

const std::vector<PrismFace> kQuadFaces = {
    {{1, kBase}, {2, kBase}, {3, kBase}, {4, kBase}},
    {{1, kTop}, {2, kTop}, {3, kTop}, {4, kTop}},
    {{1, kBase}, {2, kBase}, {2, kTop}, {1, kTop}},
    {{2, kBase}, {3, kBase}, {3, kTop}, {2, kTop}},
    {{3, kBase}, {4, kBase}, {4, kTop}, {3, kTop}},
    {{4, kBase}, {1, kBase}, {1, kTop}, {4, kTop}},
};

// Curved bands: P and Q (or P and H) by point number relative to segment i.
enum Arc { kFirst, kSecond };
struct BandCorner {
  // Chooses between the two point lists passed to AppendBandFace.
  Arc arc;
  // Added to the face's offset: 0 is the start of a segment and 1 its end, while the end walls use
  // offset 0 and give the point number directly.
  int step;
  Level level;
};
using BandFace = std::vector<BandCorner>;

// Four faces per segment: base, top, first-arc wall, second-arc wall. Ten segments give 40 faces,
// so face 18 is the first-arc wall of segment 4 (4 * 4 + 2). This band has no end walls.
const std::vector<BandFace> kArcBandSegmentFaces = {
    {{kFirst, 0, kBase}, {kFirst, 1, kBase}, {kSecond, 1, kBase}, {kSecond, 0, kBase}},
    {{kFirst, 0, kTop}, {kFirst, 1, kTop}, {kSecond, 1, kTop}, {kSecond, 0, kTop}},
    {{kFirst, 0, kBase}, {kFirst, 1, kBase}, {kFirst, 1, kTop}, {kFirst, 0, kTop}},
    {{kSecond, 0, kBase}, {kSecond, 1, kBase}, {kSecond, 1, kTop}, {kSecond, 0, kTop}},
};

// Base and top match the arc band, but both walls start at the top and return along the base. The
// two tables can't be merged without changing the expected vertex order.
const std::vector<BandFace> kHubBandSegmentFaces = {
    {{kFirst, 0, kBase}, {kFirst, 1, kBase}, {kSecond, 1, kBase}, {kSecond, 0, kBase}},
    {{kFirst, 0, kTop}, {kFirst, 1, kTop}, {kSecond, 1, kTop}, {kSecond, 0, kTop}},
    {{kFirst, 0, kTop}, {kFirst, 1, kTop}, {kFirst, 1, kBase}, {kFirst, 0, kBase}},
    {{kSecond, 0, kTop}, {kSecond, 1, kTop}, {kSecond, 1, kBase}, {kSecond, 0, kBase}},
};

// After the ten segments; the step is the point number itself.
const std::vector<BandFace> kHubBandEndWalls = {
    {{kFirst, 10, kBase}, {kFirst, 10, kTop}, {kSecond, 10, kTop}, {kSecond, 10, kBase}},
    {{kFirst, 0, kBase}, {kFirst, 0, kTop}, {kSecond, 0, kTop}, {kSecond, 0, kBase}},
};

// The base is a literal zero rather than a product with depth, so a NaN or infinite depth reaches
// only the top corners.
double Height(Level level, double depth) { return level == kBase ? 0.0 : depth; }

// Corners stay relative to the anchor, since the opening translation moves them. A prism with n
// corners gives n + 2 polygons between two translations.
std::vector<Call> Prism(double TX, double TY, const std::vector<Point>& corners,
                        const std::vector<PrismFace>& faces, double Depth) {
  std::vector<Call> calls{call_sequence::Translatef(TX, TY, 0)};
  for (const PrismFace& face : faces) {
    std::vector<Vertex> vertices;
    for (const Corner& c : face) vertices.push_back(At(corners[c.number - 1], Height(c.level, Depth)));
    AppendPolygon(calls, vertices);
  }
  // Only x and y are negated; z stays +0. The exact comparison is bitwise, so a -0 here would
  // count as a difference.
  calls.push_back(call_sequence::Translatef(-TX, -TY, 0));
  return calls;
}

// Both lists must reach index offset + step. For segment 9 and step 1 that is point 10, which is
// why the callers fill eleven points.
void AppendBandFace(std::vector<Call>& calls, const BandFace& face, int offset,
                    const std::vector<Point>& first, const std::vector<Point>& second,
                    double depth) {
  std::vector<Vertex> vertices;
  for (const BandCorner& c : face) {
    const Point& p = (c.arc == kFirst ? first : second)[offset + c.step];
    vertices.push_back(At(p, Height(c.level, depth)));
  }
  AppendPolygon(calls, vertices);
}

}  // namespace

std::vector<Call> TrianglePrism(double TX, double TY, double X1, double Y1, double X2, double Y2,
                                double X3, double Y3, double Depth) {
  return Prism(TX, TY, {{X1, Y1}, {X2, Y2}, {X3, Y3}}, kTriangleFaces, Depth);
}

std::vector<Call> QuadPrism(double TX, double TY, double X1, double Y1, double X2, double Y2,
                            double X3, double Y3, double X4, double Y4, double Depth) {
  return Prism(TX, TY, {{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}}, kQuadFaces, Depth);
}

std::vector<Call> ArcBand(double TX, double TY,
                          double CX1, double CY1, double R1, double Start1, double Sweep1,
                          double CX2, double CY2, double R2, double Start2, double Sweep2,
                          double Depth) {
  std::vector<Point> p, q;
  // Ten segments need eleven points. Point 10 is computed rather than copied from point 0, even
  // when the sweep is a full turn.
  for (int k = 0; k <= 10; ++k) {
    p.push_back(call_sequence::ArcPoint(CX1, CY1, R1, Start1, Sweep1, k));
    q.push_back(call_sequence::ArcPoint(CX2, CY2, R2, Start2, Sweep2, k));
  }
  std::vector<Call> calls{call_sequence::Translatef(TX, TY, 0)};
  for (int i = 0; i < 10; ++i) {
    for (const BandFace& face : kArcBandSegmentFaces) AppendBandFace(calls, face, i, p, q, Depth);
  }
  calls.push_back(call_sequence::Translatef(-TX, -TY, 0));
  return calls;
}

std::vector<Call> HubBand(double CX, double CY, double Start, double Sweep, double R,
                          double HubStart, double HubSweep, double HubR, double Depth) {
  std::vector<Point> p, h;
  for (int k = 0; k <= 10; ++k) {
    p.push_back(call_sequence::ArcPoint(CX, CY, R, Start, Sweep, k));
    h.push_back(call_sequence::HubPoint(HubR, HubStart, HubSweep, k));
  }
  // Unlike the other solids, this one has no translation around it: CX and CY go straight into the
  // first arc's points, and the hub arc is centred on the origin.
  std::vector<Call> calls;
  for (int i = 0; i < 10; ++i) {
    for (const BandFace& face : kHubBandSegmentFaces) AppendBandFace(calls, face, i, p, h, Depth);
  }
  // Comes after all segments, giving 4 * 10 + 2 = 42 faces, with the wall at point 10 before the
  // one at point 0.
  for (const BandFace& face : kHubBandEndWalls) AppendBandFace(calls, face, 0, p, h, Depth);
  return calls;
}

std::vector<Call> Cylinder(double R, double Depth, double TX, double TY, double TZ) {
  std::vector<Point> ring;
  for (int k = 0; k <= 10; ++k) ring.push_back(call_sequence::RingPoint(R, k));
  // Uses the double-precision translation, so the offsets are not rounded to float as they are for
  // the prisms and the arc band.
  std::vector<Call> calls{call_sequence::Translated(TX, TY, TZ)};
  std::vector<Vertex> base, top;
  // The caps take points 0 to 9 only, as a polygon closes itself; point 10 serves the last wall
  // alone.
  for (int k = 0; k < 10; ++k) {
    base.push_back(At(ring[k], 0));
    top.push_back(At(ring[k], Depth));
  }
  AppendPolygon(calls, base);
  AppendPolygon(calls, top);
  for (int i = 0; i < 10; ++i) {
    // Each wall runs along the top first, then back along the base.
    AppendPolygon(calls, {At(ring[i], Depth), At(ring[i + 1], Depth), At(ring[i + 1], 0),
                          At(ring[i], 0)});
  }
  // All three offsets are negated, so a TZ of 0 is expected back as -0.
  calls.push_back(call_sequence::Translated(-TX, -TY, -TZ));
  return calls;
}

// Must agree with the highest index used in Draw and Expected, as this count is their only guard
// before they index the vector.
std::size_t ParameterCount(Solid solid) {
  switch (solid) {
    case Solid::kTrianglePrism: return 9;
    case Solid::kQuadPrism: return 11;
    case Solid::kArcBand: return 13;
    case Solid::kHubBand: return 9;
    case Solid::kCylinder: return 5;
  }
  return 0;
}

std::string NameOf(Solid solid) {
  switch (solid) {
    case Solid::kTrianglePrism: return "DrawTrianglePrism";
    case Solid::kQuadPrism: return "DrawQuadPrism";
    case Solid::kArcBand: return "DrawArcBand";
    case Solid::kHubBand: return "DrawHubBand";
    case Solid::kCylinder: return "DrawCylinder";
  }
  return "";
}

void Draw(Solid solid, const std::vector<double>& a) {
  // Checked before any element is read, so a short or long list throws and draws nothing.
  if (a.size() != ParameterCount(solid)) throw std::invalid_argument("wrong parameter count");
  switch (solid) {
    case Solid::kTrianglePrism: DrawTrianglePrism(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case Solid::kQuadPrism:
      DrawQuadPrism(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
      break;
    case Solid::kArcBand:
      DrawArcBand(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12]);
      break;
    case Solid::kHubBand: DrawHubBand(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case Solid::kCylinder: DrawCylinder(a[0], a[1], a[2], a[3], a[4]); break;
  }
}

// Passes arguments by position in the same order as Draw; swapping two in only one of them would
// make the comparison fail or check the wrong shape.
std::vector<Call> Expected(Solid solid, const std::vector<double>& a) {
  if (a.size() != ParameterCount(solid)) throw std::invalid_argument("wrong parameter count");
  switch (solid) {
    case Solid::kTrianglePrism: return TrianglePrism(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    case Solid::kQuadPrism:
      return QuadPrism(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    case Solid::kArcBand:
      return ArcBand(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12]);
    case Solid::kHubBand: return HubBand(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    case Solid::kCylinder: return Cylinder(a[0], a[1], a[2], a[3], a[4]);
  }
  return {};
}

}  // namespace expected_calls
