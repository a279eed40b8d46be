/*
 * Finds a program's windows by polling the display, and uses its help menu as a sign that earlier
 * input has been handled. Waiting for a menu compares the shown windows with a list taken before
 * the key was typed, so that list must come first. A capture builds on this: it opens the menu,
 * takes the picture while the menu is up, records what covers it, and then closes the menu. The
 * resizing functions wait for the client area, not the outer window, to reach its size.
 */
#include "tests/e2e/ProgramWindows.h"

#include <algorithm>
#include <sstream>

#include <X11/Xutil.h>

std::optional<Window> WaitForMainWindow(const TestDisplayClient& client, const ProgramUnderTest& program,
                                        std::chrono::milliseconds timeout) {
  return client.WaitForWindow(program, kCaption, timeout);
}

std::optional<Window> WaitForBox(const TestDisplayClient& client, const ProgramUnderTest& program,
                                 std::chrono::milliseconds timeout) {
  return client.WaitForWindow(program, kBoxTitle, timeout);
}

bool WaitUntilHidden(const TestDisplayClient& client, Window window, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return !client.IsShown(window); }, timeout);
}

Window OpenGLSurfaceOf(const TestDisplayClient& client, Window mainWindow) {
  // A hidden child or one at the very top (y 0) is passed over; the first that remains is taken.
  for (Window child : client.Children(mainWindow))
    if (client.IsShown(child) && client.Geometry(child).y > 0) return child;
  return 0;
}

Window WaitForOpenGLSurface(const TestDisplayClient& client, Window mainWindow, std::chrono::milliseconds timeout) {
  Window surface = 0;
  // The assignment inside the condition keeps the latest look, so after a timeout the result is 0.
  WaitUntil([&] { return (surface = OpenGLSurfaceOf(client, mainWindow)) != 0; }, timeout);
  return surface;
}

testing::AssertionResult WaitForMainWindowAndSurface(const TestDisplayClient& client, ProgramUnderTest& program,
                                                     Window* mainWindow, Window* surface,
                                                     std::chrono::milliseconds timeout) {
  const auto failure = [&](const char* what) {
    // A wait of zero only asks whether the program has ended, so a failure is reported without
    // further delay.
    const std::optional<int> exit = program.WaitForExit(std::chrono::milliseconds(0));
    return testing::AssertionFailure() << what << "; the program "
                                       << (exit ? "ended with " + std::to_string(*exit) : std::string("still runs"))
                                       << "; windows on the display:\n"
                                       << DescribeTopLevels(client) << "stderr: " << program.Stderr();
  };
  // The window and the surface each get the full timeout: with the default 90 s the call may take
  // about 180 s before it fails.
  const auto window = WaitForMainWindow(client, program, timeout);
  if (!window) return failure("no main window");
  *mainWindow = *window;
  *surface = WaitForOpenGLSurface(client, *window, timeout);
  if (*surface == 0) return failure("no client area below the menu bar");
  return testing::AssertionSuccess();
}

std::string DescribeTopLevels(const TestDisplayClient& client) {
  std::ostringstream lines;
  for (Window window : client.TopLevels()) {
    const std::optional<pid_t> pid = client.WindowPid(window);
    lines << "  0x" << std::hex << window << std::dec << " pid " << (pid ? std::to_string(*pid) : "?") << " \""
          << client.WindowName(window) << "\" " << (client.IsShown(window) ? "shown" : "hidden") << "\n";
  }
  return lines.tellp() > 0 ? lines.str() : "  none\n";
}

bool ClientAreaIsWhite(const RgbImage& image, int barHeight) {
  // A picture too small for the whole area is not white, and the check keeps the loops inside the
  // image: a bar of 19 needs a height of at least 19 + 480 = 499.
  if (image.width < kClientWidth || image.height < barHeight + kClientHeight) return false;
  for (int y = barHeight; y < barHeight + kClientHeight; ++y)
    for (int x = 0; x < kClientWidth; ++x) {
      const unsigned char* pixel = image.At(x, y);
      if (pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255) return false;
    }
  return true;
}

PixelRect RectIn(const TestDisplayClient& client, Window window, Window reference) {
  Display* display = client.Native();
  const Window root = DefaultRootWindow(display);
  int windowX = 0, windowY = 0, referenceX = 0, referenceY = 0;
  Window ignored = 0;
  // Both origins are taken in root coordinates and subtracted, so the windows need not be related:
  // (110, 70) against (100, 50) gives (10, 20). The result is negative for a window further left
  // or higher up.
  XTranslateCoordinates(display, window, root, 0, 0, &windowX, &windowY, &ignored);
  XTranslateCoordinates(display, reference, root, 0, 0, &referenceX, &referenceY, &ignored);
  const WindowGeometry geometry = client.Geometry(window);
  return {windowX - referenceX, windowY - referenceY, geometry.width, geometry.height};
}

std::vector<Window> OtherWindows(const TestDisplayClient& client, Window mainWindow) {
  std::vector<Window> windows;
  for (Window window : client.TopLevels())
    if (window != mainWindow && client.IsShown(window)) windows.push_back(window);
  return windows;
}

std::vector<Window> WaitForMenu(const TestDisplayClient& client, Window mainWindow,
                                const std::vector<Window>& before, std::chrono::milliseconds timeout,
                                const MenuStyle& style) {
  std::vector<Window> menu;
  const bool shown = WaitUntil(
      [&] {
        // Each look starts afresh, so a window that has gone since the last one is not kept. With
        // a bar of 19, a title at y 0 does not end the wait, but an item list at y 19 does.
        menu.clear();
        for (Window window : OtherWindows(client, mainWindow))
          if (std::find(before.begin(), before.end(), window) == before.end()) menu.push_back(window);
        // The title shows first, over the bar; the item list opens below it.
        return std::any_of(menu.begin(), menu.end(),
                           [&](Window w) { return RectIn(client, w, mainWindow).y >= style.barHeight; });
      },
      timeout);
  // The title alone may have shown by the timeout; callers take an empty list to mean that no menu
  // opened.
  if (!shown) menu.clear();
  return menu;
}

Picture CaptureSettled(TestDisplayClient& client, Window mainWindow, Window target,
                       std::chrono::milliseconds timeout, const MenuStyle& style) {
  // Taken before the key is typed, so that a box already on the display is not mistaken for the
  // menu.
  const std::vector<Window> before = OtherWindows(client, mainWindow);
  client.TypeKey(XK_j, {XK_Alt_L});
  const std::vector<Window> menu = WaitForMenu(client, mainWindow, before, timeout, style);
  Picture picture;
  if (menu.empty()) return picture;
  picture.image = client.Capture(target);
  // Covers every other shown window, boxes from before the menu included, in the coordinates of
  // `target`; a rectangle may reach beyond the picture.
  for (Window window : OtherWindows(client, mainWindow)) picture.covered.push_back(RectIn(client, window, target));
  for (int i = 0; i < style.escapesToLeave; ++i) client.TypeKey(XK_Escape);
  // Waits for the menu's windows only, as a box that was there before may well stay.
  for (Window window : menu) WaitUntilHidden(client, window, timeout);
  return picture;
}

testing::AssertionResult LinuxProgramOnItsOwnScreen::ResizeTo(int width, int height) {
  XResizeWindow(client.Native(), main, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(client.Native(), False);
  if (WaitUntil([&] {
        const WindowGeometry g = client.Geometry(surface);
        // The surface is lower than the outer window by the bar. Its size is what to wait for,
        // because the program has to handle the resize before the surface follows.
        return g.width == width && g.height == height - kMenuBarHeight;
      }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the Linux client area did not take the outer size " << width << "x" << height;
}

Picture LinuxProgramOnItsOwnScreen::TypeAndCapture(const std::string& keys) {
  client.Focus(main);
  for (char key : keys) client.TypeKey(static_cast<KeySym>(key));
  return CaptureSettled(client, main, surface);
}

bool ResizeClientAreaAsAWindowManagerDoes(const TestDisplayClient& client, Window mainWindow, Window surface,
                                          int width, int height) {
  // Measured before the resize, while both heights still belong together: 499 outside and 480
  // inside give a bar of 19, so a client height of 600 asks for 619.
  const int menuBar = client.Geometry(mainWindow).height - client.Geometry(surface).height;
  Display* display = client.Native();
  const Window window = mainWindow;
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  // Xlib takes property data of format 32 as an array of long, even where long has 64 bits. The
  // two values are the state and the icon window, here none.
  const long normal[2] = {NormalState, None};
  XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(normal), 2);
  // The state has to be in place before the size changes, or Wine may leave the new size alone.
  XSync(display, False);
  XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height + menuBar));
  XSync(display, False);
  return WaitUntil([&] {
    const WindowGeometry g = client.Geometry(surface);
    return g.width == width && g.height == height;
  });
}
