/*
 * Acts as a second X client on the test display: it finds a program's windows, reads their
 * properties and pixels, and sends keys, clicks and close requests. Searches poll the root
 * window's children through WaitUntil and tie a window to a program by its _NET_WM_PID. Windows
 * may vanish between two requests, so X errors are ignored and the queries report a missing window
 * as an empty or false result. Methods that change something end with XSync, so the server has
 * processed the requests when they return; PressKeyCode alone leaves that to its caller.
 */
#include "tests/support/TestDisplayClient.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include "tests/support/KeyboardMapping.h"
#include "tests/support/ProgramUnderTest.h"

namespace {

// Errors for windows that went away between listing and asking are expected here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

TestDisplayClient::TestDisplayClient(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (!display_) throw std::runtime_error("cannot open test display " + display);
  // The handler applies to the whole process, not just this connection. Xlib's default one would
  // end the process at the first error.
  XSetErrorHandler(IgnoreXError);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
    throw std::runtime_error("the test display has no XTEST extension");
}

TestDisplayClient::~TestDisplayClient() {
  if (display_) XCloseDisplay(display_);
}

void TestDisplayClient::SetResources(const std::string& resources) {
  const Window root = DefaultRootWindow(display_);
  if (resources.empty()) {
    XDeleteProperty(display_, root, XA_RESOURCE_MANAGER);
  } else {
    XChangeProperty(display_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
  }
  // The property must be on the server before a program started next reads it.
  XSync(display_, False);
}

int TestDisplayClient::ScreenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int TestDisplayClient::ScreenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

std::vector<Window> TestDisplayClient::TopLevels() const { return Children(DefaultRootWindow(display_)); }

std::vector<Window> TestDisplayClient::Children(Window window) const {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> result;
  // The list belongs to Xlib, so it is copied before XFree. A window that has gone gives an empty
  // result.
  if (XQueryTree(display_, window, &root, &parent, &children, &count) && children) {
    result.assign(children, children + count);
  }
  if (children) XFree(children);
  return result;
}

std::optional<Window> TestDisplayClient::WaitForWindow(const std::function<bool(Window)>& matches,
                                                       std::chrono::milliseconds timeout) const {
  std::optional<Window> found;
  WaitUntil(
      [&] {
        for (Window window : TopLevels())
          if (matches(window)) return found = window, true;
        return false;
      },
      timeout);
  return found;
}

std::optional<Window> TestDisplayClient::WaitForWindow(const ProgramUnderTest& program, const std::string& name,
                                                       std::chrono::milliseconds timeout) const {
  const auto shown = [&](Window window) {
    return IsWindowOf(window, program) && IsShown(window) && WindowName(window) == name;
  };
  // A program that has ended shows nothing more: its caller learns that at once, not after
  // the timeout (minutes where the processor is emulated).
  std::optional<Window> found;
  WaitUntil(
      [&] {
        const bool ended = program.Ended();  // before the last look, so a window it left is seen
        for (Window window : TopLevels())
          if (shown(window)) return found = window, true;
        // True only stops the polling here; `found` stays empty, so the caller still gets nothing.
        return ended;
      },
      timeout);
  return found;
}

bool TestDisplayClient::IsWindowOf(Window window, const ProgramUnderTest& program) const {
  const std::optional<pid_t> pid = WindowPid(window);
  return pid && program.IsOwnProcess(*pid);
}

std::string TestDisplayClient::WindowName(Window window) const {
  const Atom property = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string name;
  // The length counts 32-bit units, so up to 4096 bytes of the name are read. A missing property
  // leaves `type` at None and the name empty.
  if (XGetWindowProperty(display_, window, property, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                         &data) == Success &&
      data && type == utf8 && format == 8) {
    name.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data) XFree(data);
  return name;
}

std::optional<pid_t> TestDisplayClient::WindowPid(Window window) const {
  const Atom property = XInternAtom(display_, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) == Success &&
      data && format == 32 && count == 1) {
    // Xlib hands over format 32 data as an array of long, even where long has 64 bits.
    pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

bool TestDisplayClient::IsShown(Window window) const {
  XWindowAttributes attributes;
  // IsViewable requires the window and all its ancestors to be mapped; a mapped window in an
  // unmapped parent does not count.
  return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

bool TestDisplayClient::Exists(Window window) const {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0;
}

WindowGeometry TestDisplayClient::Geometry(Window window) const {
  WindowGeometry geometry;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return geometry;
  // The position is relative to the parent window, which is why Capture translates coordinates
  // itself.
  return {attributes.x, attributes.y, attributes.width, attributes.height};
}

void TestDisplayClient::Focus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

KeyCode TestDisplayClient::KeyCodeFor(KeySym key, bool& shifted) {
  const KeyCode code = KeyCodeTyping(display_, key);
  // Shift is needed only when the symbol is on the second level alone: on a US layout 'A' sets
  // `shifted`, 'a' does not. A symbol put on a spare key code is on both levels and needs none.
  shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != key && XkbKeycodeToKeysym(display_, code, 0, 1) == key;
  return code;
}

void TestDisplayClient::PressKeyCode(KeyCode code, bool press) {
  XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
}

void TestDisplayClient::TypeKey(KeySym key, std::initializer_list<KeySym> modifiers) {
  bool shifted = false;
  const KeyCode code = KeyCodeFor(key, shifted);
  // All key codes are looked up before the first press, because a lookup may change the keyboard
  // map.
  std::vector<KeyCode> held;
  for (KeySym modifier : modifiers) {
    bool ignored = false;
    held.push_back(KeyCodeFor(modifier, ignored));
  }
  if (shifted) {
    bool ignored = false;
    held.push_back(KeyCodeFor(XK_Shift_L, ignored));
  }
  for (KeyCode modifier : held) PressKeyCode(modifier, true);
  PressKeyCode(code, true);
  PressKeyCode(code, false);
  // Released in reverse order, as nested keys are: Control with 'A' gives Control down, Shift
  // down, the key down and up, Shift up, Control up.
  for (auto it = held.rbegin(); it != held.rend(); ++it) PressKeyCode(*it, false);
  XSync(display_, False);
}

void TestDisplayClient::Click(int rootX, int rootY, unsigned button) {
  // A fake button event happens wherever the pointer is, so the pointer has to move first.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}

// Asks the window to close the way a window manager does, so the program can run its own shutdown.
// With an empty event mask the message goes to the client that created the window.
void TestDisplayClient::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

RgbImage TestDisplayClient::Capture(Window window) const {
  int x = 0, y = 0;
  Window child = 0;
  const WindowGeometry size = Geometry(window);
  // Gives the window's top left corner in root coordinates, whatever its parent is.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  if (x >= 0 && y >= 0 && x + size.width <= ScreenWidth() && y + size.height <= ScreenHeight())
    return CaptureWindow(display_, window);

  // The server cannot read a window beyond the screen's edge: take what the screen shows.
  const RgbImage screen = CaptureWindow(display_, DefaultRootWindow(display_));
  RgbImage visible;
  const int left = std::max(x, 0), top = std::max(y, 0);
  // A window 100 wide at x = -30 has left 0 and a visible width of 70. On a screen 1280 wide, one
  // at x = 1300 would get -20, which becomes 0 and leaves the picture empty.
  visible.width = std::max(std::min(x + size.width, screen.width) - left, 0);
  visible.height = std::max(std::min(y + size.height, screen.height) - top, 0);
  for (int row = 0; row < visible.height; ++row) {
    const unsigned char* from = screen.At(left, top + row);
    // Three bytes per pixel; the rows are joined without padding.
    visible.rgb.insert(visible.rgb.end(), from, from + visible.width * 3);
  }
  return visible;
}
