// The texts the usual GLU gives for the errors this layer raises; null for any other number,
// as GLU gives for one it does not know.
#include <GL/glu.h>

extern "C" const GLubyte* GLAPIENTRY gluErrorString(GLenum error) {
  const char* text = nullptr;
  switch (error) {
    case GL_NO_ERROR: text = "no error"; break;
    case GL_INVALID_ENUM: text = "invalid enumerant"; break;
    case GL_INVALID_VALUE: text = "invalid value"; break;
    case GL_INVALID_OPERATION: text = "invalid operation"; break;
    case GL_STACK_OVERFLOW: text = "stack overflow"; break;
    case GL_STACK_UNDERFLOW: text = "stack underflow"; break;
  }
  return reinterpret_cast<const GLubyte*>(text);
}
