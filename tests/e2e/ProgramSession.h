// The real program on a test display of its own, its main window focused and painted,
// and its picture read once everything typed before has been handled.
#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/XvfbServer.h"

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// The client area's picture, with the parts that another window covered when it was taken.
struct Picture {
  RgbImage image;
  std::vector<Rect> covered;
};

// Pixels that differ clearly between two pictures of the same size, outside what either
// leaves covered; a picture of another size differs everywhere.
long DifferingPixels(const Picture& a, const Picture& b);

class ProgramSession : public testing::Test {
protected:
  void SetUp() override;

  std::unique_ptr<XvfbServer> server;
  std::unique_ptr<TestDisplayClient> client;
  std::unique_ptr<ProgramUnderTest> program;
  Window mainWindow = 0;
  Window surface = 0;  // the client area below the menu bar
  Picture atRest;      // the first picture shown

  // Types each character of `keys` as its own key press (upper case with Shift).
  void Type(const std::string& keys);
  void Type(KeySym key, std::initializer_list<KeySym> modifiers = {});

  // Opens a menu of the bar with Alt and its mnemonic; true once its item list shows.
  bool OpenMenu(KeySym mnemonic, std::chrono::milliseconds timeout = std::chrono::seconds(20));
  // Opens a menu and chooses an item by its mnemonic (or closes it with Esc), then waits
  // until the program has left the menu: keys typed before that would go to the menu.
  void ChooseFromMenu(KeySym mnemonic, KeySym item);
  void ForgetFocusEvents();
  bool WaitForMenuToLetGo();

  // The client area once every key typed so far has been handled: a menu opened with
  // Alt+J shows only after them, its window is left out of the picture, and Esc closes it.
  Picture Settled(std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // The shown top-level windows other than the main window: the program's menus and boxes.
  std::vector<Window> OtherWindows() const;
  // Where a window is, in the client area's coordinates.
  Rect OnSurface(Window window) const;
};
