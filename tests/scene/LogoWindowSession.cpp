/*
 * Brings the logo's form up on an Xvfb display and hands its rendered pixels to the tests. SetUp
 * creates the application, opens the display, creates and shows the form, then waits until the
 * surface is viewable and the event queue is quiet before it keeps the first frame. Later captures
 * read the same global Form1, so they work only between a successful SetUp and TearDown.
 */
#include "tests/scene/LogoWindowSession.h"

#include <cstdlib>
#include <string>

#include <FL/Fl.H>
#include <GL/gl.h>
#include <X11/Xlib.h>

#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/FloatingPoint.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/support/XvfbServer.h"

namespace {

RgbImage* firstFrame = nullptr;

bool SurfaceViewable() {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(PlatformDisplay(), Form1->Platform().Surface().XWindow(), &attributes) &&
         attributes.map_state == IsViewable;
}

}  // namespace

void LogoWindowSession::SetUp() {
  setenv("DISPLAY", SharedXvfb().Display().c_str(), 1);
  // As start-up does it: application first, floating point masked, then the display.
  application_ = new TApplication("/usr/bin/veirosa");
  MaskFloatingPointExceptions();
  std::string problem;
  ASSERT_TRUE(OpenPlatformDisplay(problem)) << problem;
  application_->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  ASSERT_TRUE(Form1->GLReady) << "no rendering context on the test display";

  Form1->Show();
  // Each wait lasts at most about 0.02 s, so 200 tries give up after roughly 4 s.
  for (int tries = 0; tries < 200 && !SurfaceViewable(); ++tries) Fl::wait(0.02);
  ASSERT_TRUE(SurfaceViewable()) << "the client area was never shown";
  SettleWindow();
  firstFrame = new RgbImage(PaintAndCapture());
}

void LogoWindowSession::TearDown() {
  delete firstFrame;
  firstFrame = nullptr;
  // Form1 is cleared only after this, since the destroy event may still use it.
  delete application_;  // hides the window and runs its destroy event
  application_ = nullptr;
  Form1 = nullptr;
}

void SettleWindow() {
  Display* display = PlatformDisplay();
  XSync(display, False);
  // Handling events can cause new ones, so it repeats until a sync leaves nothing pending; the
  // limit of 50 rounds keeps a steady stream of events from hanging the tests.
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

// The reference dies with TearDown, and before SetUp has finished there is no picture to refer to.
const RgbImage& FirstFramePicture() { return *firstFrame; }
