// Looks up GLU's error texts the way the Windows program does (glu32.dll loaded the first
// time a text is needed) and prints whether the library was there before the first lookup
// and after it, then each code with its text; tests/windows runs it under Wine.
#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <initializer_list>

namespace {

bool GluLoaded() { return GetModuleHandleW(L"glu32.dll") != nullptr; }

}  // namespace

int main() {
  std::printf("loaded at start %d\n", GluLoaded() ? 1 : 0);
  for (const GLenum code : {GLenum{GL_INVALID_ENUM}, GLenum{GL_INVALID_VALUE}, GLenum{GL_INVALID_OPERATION},
                            GLenum{GL_STACK_OVERFLOW}, GLenum{GL_OUT_OF_MEMORY}, GLenum{0x1234}}) {
    const GLubyte* text = gluErrorString(code);
    std::printf("%#x [%s]\n", static_cast<unsigned>(code), text ? reinterpret_cast<const char*>(text) : "");
  }
  std::printf("loaded after %d\n", GluLoaded() ? 1 : 0);
  return 0;
}
