// The real program on a test display of its own, its main window focused and painted,
// and its picture read once everything typed before has been handled.
#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/ProgramKinds.h"
#include "tests/e2e/ProgramWindows.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/XvfbServer.h"

class ProgramSession : public testing::Test {
protected:
  void SetUp() override;

  // The program run: the Linux one unless a test says otherwise.
  virtual const ProgramKind& Kind() const { return LinuxProgram(); }
  // Wine's debug channels for a Windows build (WINEDEBUG).
  virtual std::string WineDebug() const { return kWineStartErrors; }
  // The test display's screen, and the program started on it (a Windows build in the Wine
  // prefix the test binary shares) unless a test says otherwise.
  virtual XvfbServer::Options Screen() const { return ServerWithScreen(1024, 768); }
  virtual std::unique_ptr<ProgramUnderTest> Start(const std::string& display) {
    return StartProgram(Kind(), display, WineDebug());
  }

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

  // The client area once every key typed so far has been handled (see CaptureSettled),
  // after the program has let go of the help menu again.
  Picture Settled(std::chrono::milliseconds timeout = std::chrono::seconds(20));
};

// The same, once for each program the test binary runs; skipped, saying why, where the
// program cannot run.
class ProgramKindSession : public ProgramSession, public testing::WithParamInterface<ProgramKind> {
protected:
  const ProgramKind& Kind() const override { return GetParam(); }
};
