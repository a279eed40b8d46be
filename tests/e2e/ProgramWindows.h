// The windows of the real program on a test display, found by their titles, and what the
// program shows once everything sent to it so far has been handled.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <sys/types.h>

#include "tests/e2e/TestScreens.h"
#include "tests/support/TestDisplayClient.h"

// The title of the program's error and information boxes.
inline const std::string kBoxTitle = "veirosa";

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A window's picture and, in its own coordinates, the parts other windows covered then.
struct Picture {
  RgbImage image;
  std::vector<ScreenRect> covered;
};

std::optional<Window> WaitForMainWindow(const TestDisplayClient& client, pid_t pid,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(30));
// An error or information box of the program: a shown window titled "veirosa".
std::optional<Window> WaitForBox(const TestDisplayClient& client, pid_t pid,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(30));
bool WaitUntilHidden(const TestDisplayClient& client, Window window,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The client area's own window below the menu bar; 0 when the program has none (no GLX).
Window OpenGLSurfaceOf(const TestDisplayClient& client, Window mainWindow);

// Where `window` lies, in `reference`'s coordinates.
ScreenRect RectIn(const TestDisplayClient& client, Window window, Window reference);

// Opens the help menu with Alt+J: it shows only once every event sent before it has been
// handled. Takes `target`'s picture then, notes what the menu covers, and closes the menu
// with Esc. An empty picture when the menu did not open within `timeout`.
Picture CaptureSettled(TestDisplayClient& client, Window mainWindow, Window target,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Pixels that differ clearly, outside what either picture leaves covered; pictures of
// different sizes differ everywhere.
long DifferingPixels(const Picture& a, const Picture& b);

// Pixels that are not white: of the whole image, or of a rectangle of the picture outside
// what it leaves covered.
long NonWhitePixels(const RgbImage& image);
long NonWhitePixels(const Picture& picture, const ScreenRect& within);
