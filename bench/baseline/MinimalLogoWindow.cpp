// The minimal FLTK OpenGL window again, this time drawing the program's picture: the
// same scene set-up, the same lit logo from the same model, at the same size as the
// program draws it until its first resize, in a 600 x 480 window with no menu (in the
// desktop's logical pixels, scaled as the program reads the desktop's scale), erased
// to white before each frame as the program's client area is. Measured against the
// program, it shows how much of the program's start-up and memory the picture itself
// costs (the renderer preparing lit polygons) and how much is the program's own. X, Y
// and Z turn it and Esc turns it back as in the program, each press redrawn the plain
// FLTK way, for the key-to-frame latency benchmark.
#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/gl.h>
#include <FL/x.H>

#include <cmath>

#include "bench/baseline/EraseToWhite.h"
#include "bench/baseline/MinimalLogoFrame.h"
#include "platform/fltk/FormNative.h"
#include "scene/SceneSetup.h"

namespace {

class MinimalLogoWindow : public Fl_Gl_Window {
public:
  explicit MinimalLogoWindow(double scale)
      : Fl_Gl_Window(static_cast<int>(std::lround(600 * scale)), static_cast<int>(std::lround(480 * scale))) {
    mode(FL_RGB | FL_DOUBLE | FL_DEPTH);
  }

  // FLTK swaps the buffers after draw().
  void draw() override {
    if (!valid()) {
      glViewport(0, 0, w(), h());
      SetupScene();  // the volume the program draws under until its first resize
    }
    EraseToWhite(*this);
    DrawMinimalLogoFrame();
  }

  // Taking Esc here also keeps FLTK from closing the window with it.
  int handle(int event) override {
    if (event != FL_KEYBOARD || Fl::event_length() != 1 || !TurnMinimalLogo(Fl::event_text()[0]))
      return Fl_Gl_Window::handle(event);
    redraw();
    return 1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  fl_open_display();
  MinimalLogoWindow window(DesktopScale(fl_display));
  window.show(argc, argv);
  return Fl::run();
}
