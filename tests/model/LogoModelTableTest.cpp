// The logo table as data: the emblem exactly as designed, and the lettering's
// outlines within their cells and drawable as single convex polygons.
#include "math/Pi.h"
#include "model/LogoModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Emblem

struct ExpectedRow {
  // A row holds the designed values alone, with no padding, so the size of the parameter list is
  // also the count expected for its kind.
  LogoPrimitive kind;
  std::vector<double> params;
};

// The list is built on the first call and returned by reference, so it stays valid for the whole
// run.
const std::vector<ExpectedRow>& ExpectedEmblem() {
  using K = LogoPrimitive;
  // Order matters, because rows are compared with LogoModel index by index: 19 hub bands, then 3
  // cylinders. A hub band lists its outer arc's centre, start, sweep and radius, then the start,
  // sweep and radius of an arc about the origin, then the depth.
  static const std::vector<ExpectedRow> rows = {
      {K::HubBand, {81.24, 0, 125.2552, 42.7425, 10, 4.6971, 0, 24, 20}},
      {K::HubBand, {-179.711, -68.1, 16.545, 4.1589, 265.82, 4.6971, 12.7507, 24, 20}},
      {K::HubBand, {-66.29, -24.64, 22.2006, 10.2277, 144, 27.0211, 13.1703, 24, 20}},
      {K::HubBand, {8.79, 25.45, 36.7097, 18.5996, 53.38, 49.702, 12.784, 24, 20}},
      {K::HubBand, {31.67, 75.56, 258.6713, 59.4439, 10, 62.486, 0, 24, 20}},
      {K::HubBand, {31.67, 75.56, 170.3292, 65.206, 10, 72.0415, 0, 24, 20}},
      {K::HubBand, {0.24, -2.53, 74.7492, 13.8, 82.58, 72.0976, 11.9556, 24, 20}},
      {K::HubBand, {1.14, 11.55, 92.937, 22.2837, 68.49, 96.5274, 11.0774, 24, 20}},
      {K::HubBand, {2.97, 4.83, 117.1409, 20.6784, 75.31, 117.1229, 13.1816, 24, 20}},
      {K::HubBand, {-4.62, 10.17, 139.8985, 22.3965, 66.11, 139.9496, 12.7084, 24, 20}},
      {K::HubBand, {12.93, 16.28, 172.6573, 17.5114, 82.03, 162.2937, 13.093, 24, 20}},
      {K::HubBand, {19.6, 30.01, 201.141, 13.0579, 91.45, 184.9244, 12.7276, 24, 20}},
      {K::HubBand, {11.03, 41.88, 225.2233, 12.4855, 92.84, 207.1525, 12.1559, 24, 20}},
      {K::HubBand, {-3.22, 22.72, 242.0099, 37.1856, 69.1, 229.7767, 57.426, 24, 20}},
      {K::HubBand, {17.72, -44.19, 122.2013, 65.0773, 10, 287.0306, 0, 24, 20}},
      {K::HubBand, {17.72, -44.19, 31.8347, 67.6796, 10, 296.772, 0, 24, 20}},
      {K::HubBand, {-48.01, 116.22, 295.5535, 2.4305, 172.01, 296.6622, 13.4981, 24, 20}},
      {K::HubBand, {-57.58, 135.1, 299.0139, 13.7509, 193.11, 319.7026, 35.549, 24, 20}},
      {K::HubBand, {81.24, 0, 187.8288, 35.1029, 10, 355.1336, 0, 24, 20}},
      {K::Cylinder, {7, 20, 31.67, 75.56, 0}},
      {K::Cylinder, {7, 20, 81.24, 0, 0}},
      {K::Cylinder, {7, 20, 17.72, -44.19, 0}},
  };
  return rows;
}

TEST(LogoModelEmblem, RowsAreExactlyTheDesignedBandsAndStuds) {
  const auto& expected = ExpectedEmblem();
  // Fatal, because the loop below uses one index for both tables.
  ASSERT_EQ(expected.size(), EmblemRowCount);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const LogoRow& row = LogoModel[i];
    // The kind comes first, since it decides what each parameter means; after a mismatch,
    // comparing the values would only add noise.
    ASSERT_EQ(row.Kind, expected[i].kind);
    // Without this, a kind that takes more parameters than the design lists would have its last
    // ones left uncompared.
    ASSERT_EQ(ParameterCount(row.Kind), expected[i].params.size());
    for (std::size_t k = 0; k < expected[i].params.size(); ++k) {
      // Exact equality is intended: the same decimal literal gives the same double, so even a
      // change in the last decimal fails.
      EXPECT_EQ(row.Params[k], expected[i].params[k]) << "parameter " << k + 1;
    }
  }
}

// ---------------------------------------------------------------------------
// Every row

std::size_t DepthIndex(LogoPrimitive kind) {
  // A cylinder keeps its depth in second place, as in {7, 20, 31.67, 75.56, 0}; the other kinds
  // keep it last. The count must be above zero, or the subtraction wraps round to a huge index.
  return kind == LogoPrimitive::Cylinder ? 1 : ParameterCount(kind) - 1;
}

TEST(LogoModelRows, KindsCountsAndDepthFitTheirSolid) {
  std::size_t triangles = 0, quads = 0, arcs = 0;
  for (std::size_t i = 0; i < LogoModel.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const LogoRow& row = LogoModel[i];
    const std::size_t count = ParameterCount(row.Kind);
    // Fatal, because DepthIndex subtracts one from this count.
    ASSERT_GT(count, 0u);
    // A value beyond the solid's own parameters would be silently dropped.
    for (std::size_t k = count; k < MaxParameterCount; ++k) EXPECT_EQ(row.Params[k], 0.0) << "slot " << k + 1;
    for (std::size_t k = 0; k < count; ++k) EXPECT_TRUE(std::isfinite(row.Params[k])) << "parameter " << k + 1;
    // The rotation test at the end of the file relies on this common depth of 20.
    EXPECT_EQ(row.Params[DepthIndex(row.Kind)], 20.0);

    // The table's order is fixed: 19 bands, then cylinders up to EmblemRowCount, then lettering.
    // GlyphRuns starts reading at that same boundary.
    if (i < 19) EXPECT_EQ(row.Kind, LogoPrimitive::HubBand);
    else if (i < EmblemRowCount) EXPECT_EQ(row.Kind, LogoPrimitive::Cylinder);
    else {
      // Each comparison adds 1 or 0, so a row raises at most one of the three counts.
      triangles += row.Kind == LogoPrimitive::TrianglePrism;
      quads += row.Kind == LogoPrimitive::QuadPrism;
      arcs += row.Kind == LogoPrimitive::ArcBand;
    }
  }
  EXPECT_EQ(quads, 22u);
  EXPECT_EQ(triangles, 11u);
  EXPECT_EQ(arcs, 8u);
}

// ---------------------------------------------------------------------------
// Lettering

struct Glyph {
  char letter;
  // Compared exactly with the table, while the cell limits below are compared after rounding: R
  // has its anchor at -10.2057 and its cell from -10.21.
  double anchorX, anchorY;
  double cellFrom, cellTo;  // two decimals
};

// Matched by index with the runs from GlyphRuns, so the order must be that of the table. An anchor
// need not be a corner of the cell: O is anchored at x 17.36, but its cell starts at 10.80.
const Glyph Glyphs[] = {
    {'V', -68, -78, -68.00, -47.80},          {'E', -44, -78, -44.00, -23.16},
    {'I', -19, -78, -19.00, -14.54},          {'R', -10.2057, -82.0282, -10.21, 7.61},
    {'O', 17.36, -78, 10.80, 31.39},          {'S', 35.2, -78, 35.20, 60.92},
    {'A', 65, -78, 65.00, 83.24},
};

struct Point {
  double x, y;
};

// Twice the signed area of the triangle o, a, b, positive for a left turn at a: (0,0), (1,0),
// (1,1) gives 1 * 1 - 0 * 1 = 1.
double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Positive when the polygon is convex and counterclockwise, negative when convex
// and clockwise, 0 when it is neither (or degenerate).
int ConvexWinding(const std::vector<Point>& polygon) {
  // Stays 0 until the first corner sets the direction that the others must share; an empty polygon
  // therefore returns 0.
  int sign = 0;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
    // The tolerance makes corners that are straight or repeated, give or take rounding, count as
    // degenerate.
    const int s = c > 1e-9 ? 1 : (c < -1e-9 ? -1 : 0);
    // A crossed quad such as (0,0), (1,1), (1,0), (0,1) turns right twice and then left, so it
    // ends here with 0.
    if (s == 0 || (sign != 0 && s != sign)) return 0;
    sign = s;
  }
  return sign;
}

// Filled by position throughout: centre, radius, start, sweep. Hub band rows store the radius
// after the sweep, so their values are reordered when an Arc is made from them.
struct Arc {
  double cx, cy, r, start, sweep;  // degrees
};

Point ArcPoint(const Arc& a, int k) {
  // k runs from 0 to 10 in tenths of the sweep. With a sweep of 360, k = 1 is 36 degrees on and k
  // = 10 falls back on k = 0.
  const double t = (a.start + a.sweep * k / 10.0) * kPi / 180.0;
  return {a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
}

// The two arcs of an arc band, in the anchor's frame.
Arc FirstArc(const LogoRow& row) { return {row.Params[2], row.Params[3], row.Params[4], row.Params[5], row.Params[6]}; }
// Slots 7 to 11 follow the first arc's 2 to 6; slots 0 and 1 hold the anchor. Meaningful for an
// ArcBand row only.
Arc SecondArc(const LogoRow& row) { return {row.Params[7], row.Params[8], row.Params[9], row.Params[10], row.Params[11]}; }

// The flat faces a lettering row draws, in absolute model coordinates: one outline
// for a prism, the ten segment faces for an arc band.
std::vector<std::vector<Point>> Faces(const LogoRow& row) {
  // Both branches take slots 0 and 1 as a translation, which holds for lettering rows but not for
  // hub bands or cylinders.
  const double tx = row.Params[0], ty = row.Params[1];
  std::vector<std::vector<Point>> faces;
  if (row.Kind == LogoPrimitive::ArcBand) {
    const Arc p = FirstArc(row), q = SecondArc(row);
    for (int i = 0; i < 10; ++i) {
      // Two points go forward on the first arc and two come back on the second, so the outline
      // closes without crossing itself unless the arcs cross. Which way it winds depends on which
      // arc lies outside.
      std::vector<Point> face = {ArcPoint(p, i), ArcPoint(p, i + 1), ArcPoint(q, i + 1), ArcPoint(q, i)};
      for (Point& v : face) v = {v.x + tx, v.y + ty};
      faces.push_back(face);
    }
  } else {
    std::vector<Point> outline;
    // Anchor x, anchor y and depth take three parameters and each corner takes two, so 11
    // parameters give (11 - 3) / 2 = 4 corners.
    const std::size_t corners = (ParameterCount(row.Kind) - 3) / 2;
    for (std::size_t c = 0; c < corners; ++c) outline.push_back({tx + row.Params[2 + 2 * c], ty + row.Params[3 + 2 * c]});
    faces.push_back(outline);
  }
  return faces;
}

// Where the true arcs reach further than their ten-segment chords: the axis
// crossings within each sweep.
std::vector<Point> ArcExtremes(const LogoRow& row) {
  std::vector<Point> points;
  for (const Arc& a : {FirstArc(row), SecondArc(row)}) {
    // Multiples of 90 from -720 to 720 degrees are tried, because a start angle may be negative
    // and a sweep may pass a full turn.
    for (int quarter = -8; quarter <= 8; ++quarter) {
      const double angle = 90.0 * quarter;
      // This needs a sweep that is not negative. Start 60 with sweep 60 contains 90, the arc's
      // highest point; a 36 degree chord centred there would reach only 0.951 of the radius.
      if (angle >= a.start && angle <= a.start + a.sweep) {
        points.push_back({row.Params[0] + a.cx + a.r * std::cos(angle * kPi / 180.0),
                          row.Params[1] + a.cy + a.r * std::sin(angle * kPi / 180.0)});
      }
    }
  }
  return points;
}

struct Extent {
  // Starts inside out, so the first point added sets all four limits.
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  void Add(Point p) {
    minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
  }
  // Two opposite corners are enough to carry a box over. The other extent must already hold a
  // point, or its starting values would swamp this one.
  void Add(const Extent& e) { Add(Point{e.minX, e.minY}); Add(Point{e.maxX, e.maxY}); }
};

Extent RowExtent(const LogoRow& row) {
  Extent e;
  for (const auto& face : Faces(row)) for (Point p : face) e.Add(p);
  // Added for arc bands only, so that a glyph is measured to its true curve and not just to the
  // drawn chords.
  if (row.Kind == LogoPrimitive::ArcBand) for (Point p : ArcExtremes(row)) e.Add(p);
  return e;
}

// Halves round away from zero, also below zero: -10.2057 becomes -1020.57, then -1021, then
// -10.21.
double TwoDecimals(double v) { return std::round(v * 100.0) / 100.0; }

// The lettering rows, split into consecutive runs that share one anchor.
std::vector<std::vector<const LogoRow*>> GlyphRuns() {
  std::vector<std::vector<const LogoRow*>> runs;
  for (std::size_t i = EmblemRowCount; i < LogoModel.size(); ++i) {
    const LogoRow& row = LogoModel[i];
    // The empty check must come first, since back() needs an element. Only the latest run is
    // compared, so an anchor that returns later opens a new run and raises the count that SetUp
    // checks.
    if (runs.empty() || runs.back().front()->Params[0] != row.Params[0] ||
        runs.back().front()->Params[1] != row.Params[1]) {
      runs.emplace_back();
    }
    // Points into LogoModel rather than copying. Each run gets a row as soon as it is opened, so
    // front() is valid on all of them.
    runs.back().push_back(&row);
  }
  return runs;
}

class LetteringTest : public ::testing::Test {
protected:
  void SetUp() override {
    runs = GlyphRuns();
    // A fatal failure here keeps the test body from running, so the tests can use one index for
    // both runs and Glyphs.
    ASSERT_EQ(runs.size(), std::size(Glyphs)) << "each glyph's rows must be consecutive, glyph after glyph";
  }
  std::vector<std::vector<const LogoRow*>> runs;
};

TEST_F(LetteringTest, GlyphsComeLeftToRightEachTranslatedByItsAnchor) {
  for (std::size_t g = 0; g < runs.size(); ++g) {
    SCOPED_TRACE(std::string("glyph ") + Glyphs[g].letter);
    // The first row speaks for its run, because GlyphRuns puts only rows with equal anchors
    // together.
    EXPECT_EQ(runs[g].front()->Params[0], Glyphs[g].anchorX);
    EXPECT_EQ(runs[g].front()->Params[1], Glyphs[g].anchorY);
  }
}

TEST_F(LetteringTest, FlatOutlinesAreConvexAndCounterclockwise) {
  for (std::size_t g = 0; g < runs.size(); ++g) {
    for (std::size_t r = 0; r < runs[g].size(); ++r) {
      const LogoRow& row = *runs[g][r];
      if (row.Kind == LogoPrimitive::ArcBand) continue;
      // A prism has a single face, hence front(). A clockwise outline gives -1 and fails too.
      EXPECT_GT(ConvexWinding(Faces(row).front()), 0) << Glyphs[g].letter << " row " << r + 1;
    }
  }
}

TEST_F(LetteringTest, ArcBandsSweepForwardAndTheirSegmentsAreConvex) {
  for (std::size_t g = 0; g < runs.size(); ++g) {
    for (std::size_t r = 0; r < runs[g].size(); ++r) {
      const LogoRow& row = *runs[g][r];
      if (row.Kind != LogoPrimitive::ArcBand) continue;
      SCOPED_TRACE(std::string(1, Glyphs[g].letter) + " row " + std::to_string(r + 1));
      // ArcExtremes finds no axis crossing within a backward sweep, so the extents measured below
      // depend on this.
      EXPECT_GT(FirstArc(row).sweep, 0.0);
      EXPECT_GT(SecondArc(row).sweep, 0.0);
      EXPECT_GT(FirstArc(row).r, 0.0);
      EXPECT_GT(SecondArc(row).r, 0.0);
      // Crossing arcs would make each segment face a self-intersecting polygon.
      for (const auto& face : Faces(row)) EXPECT_NE(ConvexWinding(face), 0);
    }
  }
}

TEST_F(LetteringTest, EachGlyphFillsItsCellAndTheLineHeight) {
  for (std::size_t g = 0; g < runs.size(); ++g) {
    SCOPED_TRACE(std::string("glyph ") + Glyphs[g].letter);
    Extent e;
    for (const LogoRow* row : runs[g]) e.Add(RowExtent(*row));
    EXPECT_DOUBLE_EQ(TwoDecimals(e.minX), Glyphs[g].cellFrom);
    EXPECT_DOUBLE_EQ(TwoDecimals(e.maxX), Glyphs[g].cellTo);
    EXPECT_DOUBLE_EQ(TwoDecimals(e.maxY), -78.00);
    // The glyphs share their top exactly, but their lowest points may differ by up to 0.19.
    EXPECT_LE(TwoDecimals(e.minY), -93.86);
    EXPECT_GE(TwoDecimals(e.minY), -94.05);
  }
}

TEST_F(LetteringTest, GlyphsDoNotOverlapAndTheLineKeepsItsBox) {
  Extent all;
  // Low enough for the first glyph to pass; after that, each must begin strictly to the right of
  // the one before.
  double previousMaxX = -1e300;
  for (std::size_t g = 0; g < runs.size(); ++g) {
    Extent e;
    for (const LogoRow* row : runs[g]) e.Add(RowExtent(*row));
    // Every face is convex, so faces of glyphs apart in x cannot overlap.
    EXPECT_GT(e.minX, previousMaxX) << Glyphs[g].letter << " reaches into the glyph before it";
    previousMaxX = e.maxX;
    all.Add(e);
  }
  EXPECT_DOUBLE_EQ(TwoDecimals(all.minX), -68.00);
  EXPECT_DOUBLE_EQ(TwoDecimals(all.maxX), 83.24);
  EXPECT_DOUBLE_EQ(TwoDecimals(all.minY), -94.05);
  EXPECT_DOUBLE_EQ(TwoDecimals(all.maxY), -78.00);
}

// Turned any way about the origin, no point may leave the depth range of -150 to 150.
TEST(LogoModelExtent, EveryPointStaysWithinTheDepthRangeUnderAnyRotation) {
  // Rotation keeps a point's distance from the origin, so the largest distance bounds the depth it
  // can reach at any angle.
  double farthest = 0;
  for (std::size_t i = 0; i < LogoModel.size(); ++i) {
    const LogoRow& row = LogoModel[i];
    const double* p = row.Params;
    std::vector<Point> points;
    if (row.Kind == LogoPrimitive::HubBand) {
      for (int k = 0; k <= 10; ++k) {
        // Slots 2 to 4 hold start, sweep and radius, and are reordered here to suit Arc. Both ends
        // count, hence k up to 10.
        points.push_back(ArcPoint({p[0], p[1], p[4], p[2], p[3]}, k));
        points.push_back(ArcPoint({0, 0, p[7], p[5], p[6]}, k));
      }
    } else if (row.Kind == LogoPrimitive::Cylinder) {
      // Ten points close the circle; k = 10 would repeat the first.
      for (int k = 0; k < 10; ++k) points.push_back(ArcPoint({p[2], p[3], p[0], 0, 360}, k));
    } else {
      for (const auto& face : Faces(row)) points.insert(points.end(), face.begin(), face.end());
    }
    // Every point is taken at the full depth of 20. The lettering's corner (83.24, -94.05) would
    // lie about 127.2 away.
    for (Point q : points) farthest = std::max(farthest, std::hypot(q.x, q.y, 20.0));
  }
  EXPECT_LT(farthest, 150.0);
}

}  // namespace
