// GLU's error text, from glu32.dll loaded the first time a paint error needs it: the
// program otherwise needs nothing of GLU, so it does not load the library at start-up
// (fewer DLLs to map, a smaller process).
#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

const GLubyte* APIENTRY gluErrorString(GLenum error) {
  using Lookup = const GLubyte*(APIENTRY*)(GLenum);
  static const Lookup lookup = [] {
    const HMODULE glu = LoadLibraryW(L"glu32.dll");
    return glu ? reinterpret_cast<Lookup>(reinterpret_cast<void*>(GetProcAddress(glu, "gluErrorString"))) : nullptr;
  }();
  // Without the library the text is empty, as for a code GLU does not know.
  return lookup ? lookup(error) : nullptr;
}
