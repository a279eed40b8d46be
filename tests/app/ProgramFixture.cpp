/*
 * Runs the real program inside the test process and reads back what its window shows. MainWindow()
 * goes through StartOnPrivateDisplay() and OpenPrivateDisplay(), so DISPLAY names the private
 * server before the program's start-up runs. The application pointer and the first frame's picture
 * are shared state, set by MainWindow() and cleared by EndMainWindow().
 */
#include "tests/app/ProgramFixture.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <FL/Fl.H>
#include <GL/gl.h>
#include <X11/Xlib.h>

#include "app/StartUp.h"
#include "platform/Display.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"

namespace {

TApplication* mainWindowApplication = nullptr;
std::unique_ptr<RgbImage> firstFrame;

bool SurfaceViewable() {
  XWindowAttributes attributes{};
  // A window is viewable only once it and all its ancestors are mapped, so having called Show() is
  // not enough.
  return XGetWindowAttributes(PlatformDisplay(), Form1->Platform().Surface().XWindow(), &attributes) &&
         attributes.map_state == IsViewable;
}

}  // namespace

void OpenPrivateDisplay(const XvfbServer::Options& options) {
  // Started once and ended with the process, after everything that may still talk to it.
  static XvfbServer server(options);
  setenv("DISPLAY", server.Display().c_str(), 1);
  std::string problem;
  if (!OpenPlatformDisplay(problem)) throw std::runtime_error(problem);
}

void PrivateDisplay::SetUp() { ASSERT_NO_THROW(OpenPrivateDisplay(options_)); }

void StartOnPrivateDisplay(TApplication& application, const XvfbServer::Options& options) {
  OpenPrivateDisplay(options);
  std::string problem;
  if (!StartProgram(application, nullptr, problem)) throw std::runtime_error(problem);
  if (!Form1) throw std::runtime_error("the start-up created no main window");
}

TForm1& MainWindow() {
  if (mainWindowApplication) return *Form1;
  mainWindowApplication = new TApplication("/usr/bin/veirosa");
  StartOnPrivateDisplay(*mainWindowApplication);
  if (!Form1->GLReady) throw std::runtime_error("no OpenGL rendering context on the test display");

  Form1->Show();
  if (!PumpEventsUntil(SurfaceViewable))
    throw std::runtime_error("the client area was never shown");
  // Waiting events are handled first, so that none is still queued when the first frame is painted
  // and captured.
  SettleWindow();
  firstFrame = std::make_unique<RgbImage>(PaintAndCapture());
  return *Form1;
}

void EndMainWindow() {
  firstFrame.reset();
  delete mainWindowApplication;  // hides the window and runs its destroy event
  mainWindowApplication = nullptr;
  Form1 = nullptr;
}

void MainWindowSession::SetUp() {
  try {
    MainWindow();
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
}

void MainWindowSession::TearDown() { EndMainWindow(); }

bool PumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero timeout.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Waits at most 20 ms, so the condition and deadline are checked again even when no event
    // arrives.
    Fl::wait(0.02);
  }
  return true;
}

void SettleWindow() {
  Display* display = PlatformDisplay();
  XSync(display, False);
  // Handling events can cause new ones, which XSync brings in for the next round; the limit of 50
  // ends the loop if they never stop.
  for (int rounds = 0; rounds < 50; ++rounds) {
    Fl::check();
    XSync(display, False);
    if (!XPending(display)) break;
  }
}

RgbImage CaptureClientArea() {
  // Mesa presents through the same X connection; the capture's round trip follows it.
  glFinish();
  XSync(PlatformDisplay(), False);
  return CaptureWindow(PlatformDisplay(), Form1->Platform().Surface().XWindow());
}

RgbImage PaintAndCapture() {
  Form1->FormPaint(Form1);
  return CaptureClientArea();
}

// Valid only between MainWindow() and EndMainWindow(); outside that span the pointer is null.
const RgbImage& FirstFramePicture() { return *firstFrame; }
