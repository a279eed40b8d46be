// The minimal FLTK OpenGL window again, this time drawing the program's picture: the
// same scene set-up, the same lit logo from the same model, in a 600 x 480 window with
// no menu. Measured against the program, it shows how much of the program's start-up and
// memory the picture itself costs (the renderer preparing lit polygons) and how much is
// the program's own.
#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/gl.h>

#include "model/LogoModel.h"
#include "scene/SceneSetup.h"

namespace {

class MinimalLogoWindow : public Fl_Gl_Window {
public:
  MinimalLogoWindow() : Fl_Gl_Window(600, 480) { mode(FL_RGB | FL_DOUBLE | FL_DEPTH); }

  // FLTK swaps the buffers after draw().
  void draw() override {
    if (!valid()) {
      SetupScene();
      glViewport(0, 0, w(), h());
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-125, 125, -100, 100, -150, 150);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
    }
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLogoModel();
  }
};

}  // namespace

int main(int argc, char** argv) {
  MinimalLogoWindow window;
  window.show(argc, argv);
  return Fl::run();
}
