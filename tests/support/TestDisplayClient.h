// The test's own connection to a test display: finds the program's windows, measures
// them, and types and clicks as a user would (XTest). There is no window manager on the
// test servers, so top-level windows are children of the root. It ignores X errors
// (windows may vanish while it looks at them), for the whole process: use it in test
// binaries that run the program as a child, not in-process.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/types.h>

#include "scripts/tools/XScreenshot.h"
#include "tests/support/ProgramUnderTest.h"

struct WindowGeometry {
  int x = 0;  // top-level: on the root; child: in its parent
  int y = 0;
  int width = 0;
  int height = 0;
};

class TestDisplayClient {
public:
  explicit TestDisplayClient(const std::string& display);
  ~TestDisplayClient();
  TestDisplayClient(const TestDisplayClient&) = delete;
  TestDisplayClient& operator=(const TestDisplayClient&) = delete;

  Display* Native() const { return display_; }
  // Replaces the server's resource database (the root window's RESOURCE_MANAGER, which xrdb
  // sets and programs read when they connect) with `resources`, e.g. "Xft.dpi: 192\n";
  // removes it when empty.
  void SetResources(const std::string& resources);
  int ScreenWidth() const;
  int ScreenHeight() const;

  // The top-level windows now, bottom to top.
  std::vector<Window> TopLevels() const;
  // Polls the top-level windows until one matches; nothing after `timeout`.
  std::optional<Window> WaitForWindow(const std::function<bool(Window)>& matches,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // A mapped top-level window of `program` whose name is `name`; nothing at once when the
  // process started has ended without one.
  std::optional<Window> WaitForWindow(const ProgramUnderTest& program, const std::string& name,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

  // _NET_WM_NAME as its raw UTF-8 bytes; empty when the window has none.
  std::string WindowName(Window window) const;
  std::optional<pid_t> WindowPid(Window window) const;
  // Whether the process that owns `window` (by _NET_WM_PID) is one of `program`'s.
  bool IsWindowOf(Window window, const ProgramUnderTest& program) const;
  // Mapped, with every ancestor mapped.
  bool IsShown(Window window) const;
  bool Exists(Window window) const;

  WindowGeometry Geometry(Window window) const;
  std::vector<Window> Children(Window window) const;

  void Focus(Window window);
  // Presses and releases `key` while holding `modifiers` (e.g. XK_Alt_L). Shift is added
  // when the key's symbol is on the shifted level; a symbol missing from the keyboard map
  // is put on a spare key code first.
  void TypeKey(KeySym key, std::initializer_list<KeySym> modifiers = {});
  // Moves the pointer to a root position and clicks `button` there.
  void Click(int rootX, int rootY, unsigned button = 1);
  // What a window manager sends when the user closes the window.
  void RequestClose(Window window);

  // The window's pixels with its children, rows top-down. Of a window that reaches beyond
  // the screen only the part on the screen, as the screen shows it.
  RgbImage Capture(Window window) const;

private:
  Display* display_ = nullptr;

  KeyCode KeyCodeFor(KeySym key, bool& shifted);
  void PressKeyCode(KeyCode code, bool press);
};
