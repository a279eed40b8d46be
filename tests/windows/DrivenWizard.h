// An installer or uninstaller run under Wine on a test display and driven from the keyboard
// as a user would, its pages read from Wine's text traces.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Before X11's headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/TestDisplayClient.h"
#include "tests/support/WinePrefix.h"

class DrivenWizard {
 public:
  // Starts `program` (a Linux path or one in the prefix) in `prefix` on `display`; its
  // windows, message boxes included, have captions that start with `caption`.
  DrivenWizard(const WinePrefix& prefix, const std::string& display, const std::string& program,
               const std::string& caption);
  // Ends every process of the prefix, e.g. a program the wizard started.
  ~DrivenWizard();
  DrivenWizard(const DrivenWizard&) = delete;
  DrivenWizard& operator=(const DrivenWizard&) = delete;

  // Waits until a text equal to `text` has been drawn; false, with the texts drawn so far as
  // a test failure, when it is not within the time a first start in a prefix may take.
  bool WaitForText(const std::string& text);
  // The same for a text that starts with `start` and goes on: a sentence of ours that NSIS
  // ends with its own words (e.g. $_CLICK, worded differently by each NSIS release).
  bool WaitForTextStartingWith(const std::string& start);
  // Waits until a message box shows over the wizard: a window whose caption is the
  // wizard's own, with no page name after it. False, as a test failure, when none does.
  bool WaitForMessageBox();
  // Focuses the wizard's topmost window (a message box over the wizard) and presses a key
  // there, with modifiers.
  void Press(KeySym key, std::initializer_list<KeySym> modifiers = {});
  // The process's exit code; nothing when it still runs. An uninstaller's first process ends
  // at once, leaving the work to a copy of itself: wait for its texts instead.
  std::optional<int> WaitForExit();

  // The wizard's topmost window as the screen shows it; empty when none shows.
  RgbImage Capture() const;

  std::vector<std::string> Texts() const;       // every text painted so far
  std::vector<std::string> Paragraphs() const;  // rich edit paragraphs (the licence)
  TestDisplayClient& Display() { return client_; }

 private:
  // The topmost shown window with the caption, waited for.
  std::optional<Window> TopWindow() const;
  bool WaitForPaintedText(const std::function<bool(const std::string&)>& matches, const std::string& described);

  const WinePrefix& prefix_;
  std::string caption_;
  TestDisplayClient client_;
  ProgramUnderTest program_;
};
