// A recording stand-in for the OpenGL entry points. A test binary that links
// veirosa_gl_recorder instead of libGL gets every call appended to one log, with
// its exact arguments, so tests can check whole call sequences.
//
// Arguments are kept as doubles: float arguments widen exactly, enums and
// integers keep their value, and array arguments (glLightfv and the like)
// contribute their elements in order.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace gl_recorder {

struct Call {
  std::string name;          // the entry point, e.g. "glVertex3f"
  std::vector<double> args;  // in parameter order

  // Bitwise on the arguments: -0 differs from 0, and a NaN equals the same NaN.
  bool operator==(const Call& other) const;
  bool operator!=(const Call& other) const { return !(*this == other); }
};

struct Vertex {
  float x;
  float y;
  float z;

  bool operator==(const Vertex& other) const;  // bitwise, like Call
  bool operator!=(const Vertex& other) const { return !(*this == other); }
};

// One glBegin ... glEnd block and the vertices issued inside it.
struct Primitive {
  GLenum mode;
  std::vector<Vertex> vertices;
};

// Empties the log and the error that glGetError will report.
void Clear();

// Every call since the last Clear, in order.
const std::vector<Call>& Calls();

// The glBegin ... glEnd blocks of a call sequence, in order. Vertices outside a
// block are ignored; a block left open is returned as it stands.
std::vector<Primitive> Primitives(const std::vector<Call>& calls);
inline std::vector<Primitive> Primitives() { return Primitives(Calls()); }

// The calls outside every glBegin ... glEnd block (matrix changes and the like).
std::vector<Call> CallsOutsidePrimitives(const std::vector<Call>& calls);
inline std::vector<Call> CallsOutsidePrimitives() { return CallsOutsidePrimitives(Calls()); }

// How many calls of one entry point a sequence holds.
std::size_t CountOf(const std::vector<Call>& calls, const std::string& name);

// The error the next glGetError returns (once; after it, GL_NO_ERROR again).
void SetNextError(GLenum error);

std::ostream& operator<<(std::ostream& out, const Call& call);
std::ostream& operator<<(std::ostream& out, const Vertex& vertex);

}  // namespace gl_recorder
