/*
 * Creates the program's main window once on the shared X server and hands the same form to every
 * caller. The display is opened before the application and form exist, and the window counts as
 * ready once a presented frame has been recorded.
 */
#include "tests/controls/MainWindowFixture.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <FL/Fl.H>

#include "platform/Application.h"
#include "platform/fltk/XDisplay.h"
#include "tests/controls/PresentedFrames.h"
#include "tests/support/XvfbServer.h"

bool PumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Fl::wait(0.02);
  }
  return true;
}

TForm1& MainWindow() {
  // If the initialiser throws, the static stays uninitialised and the next call runs it again.
  static TForm1* form = [] {
    setenv("DISPLAY", SharedXvfb().Display().c_str(), 1);
    std::string problem;
    if (!OpenPlatformDisplay(problem)) throw std::runtime_error(problem);
    // Lives to the end of the process, as in the program; the server goes first.
    new TApplication("/opt/veirosa/bin/veirosa");
    Application->CreateForm(Form1);
    if (!Form1->GLReady) throw std::runtime_error("no OpenGL rendering context on the test display");
    // Cleared before Show(), so the wait below can end only on a frame presented afterwards.
    ForgetPresentedFrames();
    Form1->Show();
    if (!PumpEventsUntil([] { return !PresentedFrames().empty(); }))
      throw std::runtime_error("the main window was never painted");
    return Form1;
  }();
  return *form;
}
