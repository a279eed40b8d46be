/*
 * Implements OpenGL entry points that draw nothing and append their name and arguments to one
 * shared log. Code under test calls them as usual; a test then reads the log through Calls and
 * splits it with Primitives or CallsOutsidePrimitives. The log and the pending error last for the
 * whole process, so a test has to call Clear first to be free of what earlier code left behind.
 */
#include "tests/support/GlRecorder.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace gl_recorder {
namespace {

// The static inside the function is built on first use, so a GL call made while other globals are
// being initialised still finds a log.
std::vector<Call>& Log() {
  static std::vector<Call> log;
  return log;
}

// One error code, not a queue: SetNextError overwrites it, and glGetError and Clear reset it.
GLenum& PendingError() {
  static GLenum error = GL_NO_ERROR;
  return error;
}

void Record(const char* name, std::initializer_list<double> args) {
  Log().push_back(Call{name, std::vector<double>(args)});
}

// Reads exactly count floats through the pointer, so count must not exceed the caller's array. A
// glLightfv call with GL_POSITION is logged with six arguments: light, pname and four values.
void RecordArray(const char* name, GLenum target, GLenum pname, const GLfloat* values,
                 std::size_t count) {
  Call call{name, {static_cast<double>(target), static_cast<double>(pname)}};
  for (std::size_t i = 0; i < count; ++i) call.args.push_back(values[i]);
  Log().push_back(std::move(call));
}

// The bits are the point: -0 differs from 0, and a NaN matches its own pattern.
// NOLINTBEGIN(bugprone-suspicious-memory-comparison)
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// NOLINTEND(bugprone-suspicious-memory-comparison)

std::size_t LightValueCount(GLenum pname) {
  // A glLightfv call carries no array length, so it has to follow from pname. Too large a number
  // here would read past the caller's array, too small a one would drop values from the log. The
  // default covers single values such as GL_SPOT_CUTOFF.
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION: return 4;
    case GL_SPOT_DIRECTION: return 3;
    default: return 1;
  }
}

std::size_t MaterialValueCount(GLenum pname) {
  switch (pname) {
    // The same rule for glMaterialfv: colours have four values, the colour indexes three, and
    // single values such as GL_SHININESS take the default.
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: return 4;
    case GL_COLOR_INDEXES: return 3;
    default: return 1;
  }
}

}  // namespace

bool Call::operator==(const Call& other) const {
  // Comparing the lengths first keeps the index below inside both vectors.
  if (name != other.name || args.size() != other.args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!SameBits(args[i], other.args[i])) return false;
  }
  return true;
}

bool Vertex::operator==(const Vertex& other) const {
  return SameBits(x, other.x) && SameBits(y, other.y) && SameBits(z, other.z);
}

void Clear() {
  Log().clear();
  PendingError() = GL_NO_ERROR;
}

// This is the live log, not a copy: later GL calls grow it and may move its elements, so copy it
// before keeping a snapshot or a reference to one call.
const std::vector<Call>& Calls() { return Log(); }

// Walks the sequence with one flag that tells whether a block is open. Only glVertex3f adds a
// vertex; normals, colours and glVertex3d inside a block are passed over. Casting the arguments
// back to float loses nothing, because they were widened from floats when recorded.
std::vector<Primitive> Primitives(const std::vector<Call>& calls) {
  std::vector<Primitive> primitives;
  bool open = false;
  for (const Call& call : calls) {
    if (call.name == "glBegin") {
      // A glBegin while a block is still open starts a new primitive, and later vertices go to
      // that one.
      primitives.push_back(Primitive{static_cast<GLenum>(call.args.at(0)), {}});
      open = true;
    } else if (call.name == "glEnd") {
      open = false;
    } else if (open && call.name == "glVertex3f") {
      primitives.back().vertices.push_back(Vertex{static_cast<float>(call.args.at(0)),
                                                  static_cast<float>(call.args.at(1)),
                                                  static_cast<float>(call.args.at(2))});
    }
  }
  return primitives;
}

// The glBegin and glEnd calls themselves are left out too. A glNormal3f or glColor3f is kept
// outside a block and dropped inside one, and after a glBegin without its glEnd nothing more is
// kept.
std::vector<Call> CallsOutsidePrimitives(const std::vector<Call>& calls) {
  std::vector<Call> outside;
  bool open = false;
  for (const Call& call : calls) {
    if (call.name == "glBegin") {
      open = true;
    } else if (call.name == "glEnd") {
      open = false;
    } else if (!open) {
      outside.push_back(call);
    }
  }
  return outside;
}

std::size_t CountOf(const std::vector<Call>& calls, const std::string& name) {
  std::size_t count = 0;
  for (const Call& call : calls) count += call.name == name ? 1 : 0;
  return count;
}

void SetNextError(GLenum error) { PendingError() = error; }

std::ostream& operator<<(std::ostream& out, const Call& call) {
  // Enough digits to tell apart any two doubles, so a failure shows the difference.
  const std::streamsize precision = out.precision(17);
  out << call.name << '(';
  for (std::size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << call.args[i];
  // Gives the stream its own precision back, so that numbers the caller prints next are not
  // affected.
  out.precision(precision);
  return out << ')';
}

std::ostream& operator<<(std::ostream& out, const Vertex& vertex) {
  // Nine significant digits tell any two floats apart, as 17 do for doubles.
  const std::streamsize precision = out.precision(9);
  out << '(' << vertex.x << ", " << vertex.y << ", " << vertex.z << ')';
  out.precision(precision);
  return out;
}

}  // namespace gl_recorder

using gl_recorder::Record;
using gl_recorder::RecordArray;

extern "C" {

// Enums and integers need the cast because a braced list of doubles rejects them as narrowing;
// floats widen without one.
void GLAPIENTRY glBegin(GLenum mode) { Record("glBegin", {static_cast<double>(mode)}); }
void GLAPIENTRY glEnd(void) { Record("glEnd", {}); }
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Record("glVertex3f", {x, y, z}); }
// Logged under its own name, so Primitives does not collect it.
void GLAPIENTRY glVertex3d(GLdouble x, GLdouble y, GLdouble z) { Record("glVertex3d", {x, y, z}); }
void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) { Record("glNormal3f", {x, y, z}); }
void GLAPIENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) { Record("glColor3f", {r, g, b}); }

void GLAPIENTRY glMatrixMode(GLenum mode) { Record("glMatrixMode", {static_cast<double>(mode)}); }
void GLAPIENTRY glLoadIdentity(void) { Record("glLoadIdentity", {}); }
void GLAPIENTRY glPushMatrix(void) { Record("glPushMatrix", {}); }
void GLAPIENTRY glPopMatrix(void) { Record("glPopMatrix", {}); }
void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Record("glTranslatef", {x, y, z}); }
// The float and double forms stay distinguishable by value as well as by name: 0.1f is logged as
// about 0.100000001490116, the double 0.1 as 0.1.
void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z) {
  Record("glTranslated", {x, y, z});
}
void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  Record("glRotatef", {angle, x, y, z});
}
void GLAPIENTRY glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
  Record("glRotated", {angle, x, y, z});
}
void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z) { Record("glScalef", {x, y, z}); }
void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                        GLdouble zNear, GLdouble zFar) {
  Record("glOrtho", {left, right, bottom, top, zNear, zFar});
}
void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  Record("glViewport", {static_cast<double>(x), static_cast<double>(y),
                        static_cast<double>(width), static_cast<double>(height)});
}

void GLAPIENTRY glEnable(GLenum cap) { Record("glEnable", {static_cast<double>(cap)}); }
void GLAPIENTRY glDisable(GLenum cap) { Record("glDisable", {static_cast<double>(cap)}); }
void GLAPIENTRY glDepthFunc(GLenum func) { Record("glDepthFunc", {static_cast<double>(func)}); }
void GLAPIENTRY glShadeModel(GLenum mode) { Record("glShadeModel", {static_cast<double>(mode)}); }
void GLAPIENTRY glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
  Record("glClearColor", {r, g, b, a});
}
// The mask is logged as one number: GL_COLOR_BUFFER_BIT (16384) with GL_DEPTH_BUFFER_BIT (256)
// gives 16640.
void GLAPIENTRY glClear(GLbitfield mask) { Record("glClear", {static_cast<double>(mask)}); }

void GLAPIENTRY glLightf(GLenum light, GLenum pname, GLfloat param) {
  Record("glLightf", {static_cast<double>(light), static_cast<double>(pname), param});
}
void GLAPIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
  RecordArray("glLightfv", light, pname, params, gl_recorder::LightValueCount(pname));
}
void GLAPIENTRY glMaterialf(GLenum face, GLenum pname, GLfloat param) {
  Record("glMaterialf", {static_cast<double>(face), static_cast<double>(pname), param});
}
void GLAPIENTRY glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  RecordArray("glMaterialfv", face, pname, params, gl_recorder::MaterialValueCount(pname));
}

void GLAPIENTRY glFlush(void) { Record("glFlush", {}); }
void GLAPIENTRY glFinish(void) { Record("glFinish", {}); }

GLenum GLAPIENTRY glGetError(void) {
  // The query itself is logged, so an expected call sequence has to include it.
  Record("glGetError", {});
  const GLenum error = gl_recorder::PendingError();
  // Resetting after one read lets a loop that reads errors until GL_NO_ERROR come to an end.
  gl_recorder::PendingError() = GL_NO_ERROR;
  return error;
}

}  // extern "C"
