// What DrawLogoModel sends to OpenGL, recorded by the GL stand-in: every row
// reaches its solid with its own parameters, in table order, and nothing else.
#include "math/Pi.h"
#include "model/LogoModel.h"
#include "tests/support/GlRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Polygons {
  std::size_t polygons = 0;
  std::size_t vertices = 0;
};

Polygons Count(const std::vector<gl_recorder::Primitive>& primitives) {
  Polygons count;
  for (const auto& p : primitives) {
    EXPECT_EQ(p.mode, static_cast<GLenum>(GL_POLYGON));
    ++count.polygons;
    count.vertices += p.vertices.size();
  }
  return count;
}

TEST(DrawLogoModelCalls, OneFrameIssues1341PolygonsWith5378Vertices) {
  gl_recorder::Clear();
  DrawLogoModel();
  const Polygons count = Count(gl_recorder::Primitives());
  // 19 hub bands of 42 faces, 3 studs of 12, 22 quadrilateral prisms of 6,
  // 11 triangle prisms of 5 and 8 arc bands of 40.
  EXPECT_EQ(count.polygons, 1341u);
  EXPECT_EQ(count.vertices, 5378u);
}

// Only translations happen outside the faces, each undone by its exact opposite,
// so the matrix is left as it was found.
TEST(DrawLogoModelCalls, EveryTranslationIsUndoneByItsOpposite) {
  gl_recorder::Clear();
  DrawLogoModel();
  const auto outside = gl_recorder::CallsOutsidePrimitives();
  std::vector<gl_recorder::Call> open;
  for (const auto& call : outside) {
    if (call.name == "glBegin" || call.name == "glEnd") continue;
    ASSERT_TRUE(call.name == "glTranslatef" || call.name == "glTranslated") << call;
    if (!open.empty() && open.back().name == call.name && open.back().args[0] == -call.args[0] &&
        open.back().args[1] == -call.args[1] && open.back().args[2] == -call.args[2]) {
      open.pop_back();
    } else {
      open.push_back(call);
    }
  }
  EXPECT_TRUE(open.empty()) << open.size() << " translations left in place, first " << open.front();
}

std::vector<gl_recorder::Call> RecordRow(const LogoRow& row) {
  gl_recorder::Clear();
  DrawLogoRow(row);
  return gl_recorder::Calls();
}

// Rows drawn one by one, even in reverse order, give exactly the calls of the
// whole model: no row leans on what another row left behind.
TEST(DrawLogoModelCalls, TheModelIsItsRowsDrawnAloneInTableOrder) {
  std::vector<std::vector<gl_recorder::Call>> alone(LogoModel.size());
  for (std::size_t i = LogoModel.size(); i-- > 0;) alone[i] = RecordRow(LogoModel[i]);

  gl_recorder::Clear();
  DrawLogoModel();
  const std::vector<gl_recorder::Call> model = gl_recorder::Calls();

  std::size_t at = 0;
  for (std::size_t i = 0; i < alone.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    ASSERT_LE(at + alone[i].size(), model.size());
    for (std::size_t k = 0; k < alone[i].size(); ++k) ASSERT_EQ(model[at + k], alone[i][k]) << "call " << k;
    at += alone[i].size();
  }
  EXPECT_EQ(at, model.size());
}

// ---------------------------------------------------------------------------
// Each row's parameters reach its solid in the solid's own order: the placement
// and the first points drawn are those the row's numbers describe.

struct Vec {
  double x, y, z;
};

struct RowDrawing {
  Vec translation{0, 0, 0};
  std::vector<gl_recorder::Primitive> faces;
};

RowDrawing DrawAlone(const LogoRow& row) {
  RowDrawing drawing;
  const auto calls = RecordRow(row);
  const auto outside = gl_recorder::CallsOutsidePrimitives(calls);
  for (const auto& call : outside) {
    if (call.name == "glTranslatef" || call.name == "glTranslated") {
      drawing.translation = {call.args[0], call.args[1], call.args[2]};
      break;  // the first one places the solid; the second undoes it
    }
  }
  drawing.faces = gl_recorder::Primitives(calls);
  return drawing;
}

void ExpectAt(const RowDrawing& d, std::size_t face, std::size_t vertex, Vec expected) {
  ASSERT_LT(face, d.faces.size());
  ASSERT_LT(vertex, d.faces[face].vertices.size());
  const auto& v = d.faces[face].vertices[vertex];
  const double tolerance = 1e-4;
  EXPECT_NEAR(d.translation.x + v.x, expected.x, tolerance) << "face " << face << " vertex " << vertex;
  EXPECT_NEAR(d.translation.y + v.y, expected.y, tolerance) << "face " << face << " vertex " << vertex;
  EXPECT_NEAR(d.translation.z + v.z, expected.z, tolerance) << "face " << face << " vertex " << vertex;
}

Vec OnArc(double cx, double cy, double r, double degrees) {
  return {cx + r * std::cos(degrees * kPi / 180.0), cy + r * std::sin(degrees * kPi / 180.0), 0};
}

Vec Raised(Vec v, double z) { return {v.x, v.y, z}; }

TEST(DrawLogoModelCalls, EachRowIsPlacedByItsOwnParameters) {
  for (std::size_t i = 0; i < LogoModel.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const LogoRow& row = LogoModel[i];
    const double* p = row.Params;
    const RowDrawing d = DrawAlone(row);
    switch (row.Kind) {
      case LogoPrimitive::HubBand: {
        // CX, CY, Start, Sweep, R, HubStart, HubSweep, HubR, Depth
        ASSERT_EQ(d.faces.size(), 42u);
        ExpectAt(d, 0, 0, OnArc(p[0], p[1], p[4], p[2]));
        ExpectAt(d, 0, 3, OnArc(0, 0, p[7], p[5]));
        ExpectAt(d, 36, 1, OnArc(p[0], p[1], p[4], p[2] + p[3]));
        ExpectAt(d, 36, 2, OnArc(0, 0, p[7], p[5] + p[6]));
        ExpectAt(d, 1, 0, Raised(OnArc(p[0], p[1], p[4], p[2]), p[8]));
        break;
      }
      case LogoPrimitive::Cylinder: {
        // R, Depth, TX, TY, TZ
        ASSERT_EQ(d.faces.size(), 12u);
        ExpectAt(d, 0, 0, {p[2] + p[0], p[3], p[4]});
        ExpectAt(d, 1, 5, {p[2] - p[0], p[3], p[4] + p[1]});
        break;
      }
      case LogoPrimitive::TrianglePrism:
      case LogoPrimitive::QuadPrism: {
        // TX, TY, X1, Y1, ..., Depth
        const std::size_t corners = (ParameterCount(row.Kind) - 3) / 2;
        ASSERT_EQ(d.faces.size(), corners + 2);
        const double depth = p[ParameterCount(row.Kind) - 1];
        for (std::size_t c = 0; c < corners; ++c) {
          const Vec corner{p[0] + p[2 + 2 * c], p[1] + p[3 + 2 * c], 0};
          ExpectAt(d, 0, c, corner);
          ExpectAt(d, 1, c, Raised(corner, depth));
        }
        break;
      }
      case LogoPrimitive::ArcBand: {
        // TX, TY, CX1, CY1, R1, Start1, Sweep1, CX2, CY2, R2, Start2, Sweep2, Depth
        ASSERT_EQ(d.faces.size(), 40u);
        ExpectAt(d, 0, 0, OnArc(p[0] + p[2], p[1] + p[3], p[4], p[5]));
        ExpectAt(d, 0, 3, OnArc(p[0] + p[7], p[1] + p[8], p[9], p[10]));
        ExpectAt(d, 36, 1, OnArc(p[0] + p[2], p[1] + p[3], p[4], p[5] + p[6]));
        ExpectAt(d, 36, 2, OnArc(p[0] + p[7], p[1] + p[8], p[9], p[10] + p[11]));
        ExpectAt(d, 1, 0, Raised(OnArc(p[0] + p[2], p[1] + p[3], p[4], p[5]), p[12]));
        break;
      }
    }
  }
}

}  // namespace
