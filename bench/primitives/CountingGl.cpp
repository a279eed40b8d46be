/*
 * Defines the OpenGL entry points itself, so calls linked against it draw nothing: they bump a
 * shared counter, store their arguments and, while a capture is on, append a record to the
 * caller's vector.
 */
#include "bench/primitives/CountingGl.h"

#include <GL/gl.h>

namespace counting_gl {
namespace {

// Never reset; callers compare two readings.
std::size_t calls = 0;
volatile float lastFloat = 0;  // keeps the arguments live without a dependency chain
volatile double lastDouble = 0;
std::vector<CapturedCall>* capture = nullptr;

void Capture(Op op, unsigned mode, double x, double y, double z) {
  // The vector may grow here, so capturing can allocate.
  if (capture != nullptr) capture->push_back(CapturedCall{op, mode, x, y, z});
}

}  // namespace

// The vector stays the caller's, must live until StopCapture, and is appended to without being
// cleared.
void StartCapture(std::vector<CapturedCall>* into) { capture = into; }
void StopCapture() { capture = nullptr; }
std::size_t CallCount() { return calls; }

}  // namespace counting_gl

using namespace counting_gl;

extern "C" {

void GLAPIENTRY glBegin(GLenum mode) {
  ++calls;
  Capture(Op::kBegin, mode, 0, 0, 0);
}

void GLAPIENTRY glEnd(void) {
  ++calls;
  Capture(Op::kEnd, 0, 0, 0, 0);
}

void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  ++calls;
  lastFloat = x;
  lastFloat = y;
  lastFloat = z;
  // Widening float to double is exact, so casting back restores the same value.
  Capture(Op::kVertex, 0, x, y, z);
}

void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
  ++calls;
  lastFloat = x;
  lastFloat = y;
  lastFloat = z;
  Capture(Op::kTranslatef, 0, x, y, z);
}

void GLAPIENTRY glTranslated(GLdouble x, GLdouble y, GLdouble z) {
  ++calls;
  lastDouble = x;
  lastDouble = y;
  lastDouble = z;
  Capture(Op::kTranslated, 0, x, y, z);
}

}  // extern "C"
