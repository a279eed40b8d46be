// The windows of the real program on a test display, found by their titles, and what the
// program shows once everything sent to it so far has been handled.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// gtest before Xlib, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <sys/types.h>

#include "tests/e2e/Picture.h"
#include "tests/e2e/TestScreens.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"

// How the program's menus behave: the Linux program's by default.
struct MenuStyle {
  int barHeight = kMenuBarHeight;
  int escapesToLeave = 1;       // Esc presses that close an open menu and leave the bar
  bool grabsKeyboard = true;    // an open menu grabs the keyboard and lets go when it closes
};

// The title of the program's error and information boxes.
inline const std::string kBoxTitle = "veirosa";

std::optional<Window> WaitForMainWindow(const TestDisplayClient& client, const ProgramUnderTest& program,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(30));
// An error or information box of the program: a shown window titled "veirosa".
std::optional<Window> WaitForBox(const TestDisplayClient& client, const ProgramUnderTest& program,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(30));
bool WaitUntilHidden(const TestDisplayClient& client, Window window,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The client area's own window below the menu bar; 0 when the program has none (no GLX).
Window OpenGLSurfaceOf(const TestDisplayClient& client, Window mainWindow);
// The same once it shows: the program makes it after its main window has appeared. 0 when
// it did not show within `timeout`.
Window WaitForOpenGLSurface(const TestDisplayClient& client, Window mainWindow,
                            std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Waits for `program`'s main window, then for the OpenGL surface in it, and sets both;
// fails saying which did not show, whether the program still runs, the windows that were
// on the display and the program's error output. The wait is long because it costs nothing
// when the window shows: a Windows build's first start in a prefix also starts Wine's own
// services, which on a loaded machine has taken longer than 30 s.
testing::AssertionResult WaitForMainWindowAndSurface(const TestDisplayClient& client, ProgramUnderTest& program,
                                                     Window* mainWindow, Window* surface,
                                                     std::chrono::milliseconds timeout = std::chrono::seconds(90));

// The Linux program on a test display of its own: for tests that need their own server, or
// that compare another program's picture with the Linux program's.
struct LinuxProgramOnItsOwnScreen {
  XvfbServer server{ServerWithScreen(1024, 768)};
  TestDisplayClient client{server.Display()};
  ProgramUnderTest program{server.Display()};
  Window main = 0;
  Window surface = 0;

  // Waits until the main window and its OpenGL surface show, and sets both.
  testing::AssertionResult Shown() { return WaitForMainWindowAndSurface(client, program, &main, &surface); }
  // Gives the main window this outer size (on a display without a window manager, its X
  // window's) and waits until the client area below the menu bar has taken it.
  testing::AssertionResult ResizeTo(int width, int height);
  // Types `keys` at the main window, then takes the client area's settled picture.
  Picture TypeAndCapture(const std::string& keys);
};

// One line per top-level window: its id, owner's process, name and whether it shows.
std::string DescribeTopLevels(const TestDisplayClient& client);

// Whether the 600 x 480 client area below a menu bar of `barHeight` in the main window's
// picture `image` is exactly white.
bool ClientAreaIsWhite(const RgbImage& image, int barHeight = kMenuBarHeight);

// Where `window` lies, in `reference`'s coordinates.
PixelRect RectIn(const TestDisplayClient& client, Window window, Window reference);

// The shown top-level windows other than the main window: the program's menus and boxes.
std::vector<Window> OtherWindows(const TestDisplayClient& client, Window mainWindow);

// Waits until a menu of the bar, opened after `before` was taken, shows its item list
// below the menu bar. Its windows then (its title over the bar and its item list); none
// when it did not show within `timeout`.
std::vector<Window> WaitForMenu(const TestDisplayClient& client, Window mainWindow,
                                const std::vector<Window>& before, std::chrono::milliseconds timeout,
                                const MenuStyle& style = {});

// Opens the help menu with Alt+J: it shows only once every event sent before it has been
// handled. Takes `target`'s picture then, notes what other windows cover, and closes the
// menu with Esc. An empty picture when the menu did not open within `timeout`.
Picture CaptureSettled(TestDisplayClient& client, Window mainWindow, Window target,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30), const MenuStyle& style = {});

// A user resizes a window through the window manager, which has taken the window into its
// care (ICCCM: WM_STATE NormalState) before it configures it. Wine (from 10 on) leaves a
// configuration alone while it waits for a window manager to take a window it has shown;
// the test display has none, so the test does both steps itself.
// Resizes the main window that way, so that its client area (`surface`, below the menu bar)
// becomes `width` x `height`, and waits for it; false when it did not take that size.
bool ResizeClientAreaAsAWindowManagerDoes(const TestDisplayClient& client, Window mainWindow, Window surface,
                                          int width, int height);
