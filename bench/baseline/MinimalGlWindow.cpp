// The smallest FLTK OpenGL program: one 600 x 480 double-buffered window with a depth
// buffer that is erased to white, as the program's must be, then clears itself to mid
// grey and swaps. The start-up and memory benchmarks
// measure the main program against it.
#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/gl.h>

#include "bench/baseline/EraseToWhite.h"

namespace {

class MinimalGlWindow : public Fl_Gl_Window {
public:
  MinimalGlWindow() : Fl_Gl_Window(600, 480) { mode(FL_RGB | FL_DOUBLE | FL_DEPTH); }

  // FLTK swaps the buffers after draw().
  void draw() override {
    EraseToWhite(*this);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

}  // namespace

int main(int argc, char** argv) {
  MinimalGlWindow window;
  window.show(argc, argv);
  return Fl::run();
}
