// Sees each frame a program presents on a window, without reading its pixels: the X
// Damage extension reports every drawing into the window, and Mesa's software renderer
// presents a frame by drawing the whole image into it (XPutImage or its shared-memory
// form). A program may draw more than once for a frame (the program erases its client
// area first): the caller counts reports.
#pragma once

#include <chrono>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

class FrameDamage {
public:
  using Clock = std::chrono::steady_clock;

  // Throws when the server has no Damage extension.
  FrameDamage(Display* display, Window window);
  ~FrameDamage();
  FrameDamage(const FrameDamage&) = delete;
  FrameDamage& operator=(const FrameDamage&) = delete;

  // Waits for `count` more reports; the moment each arrived, or none when they did not all
  // come within `limit`.
  std::vector<Clock::time_point> WaitForReports(int count, Clock::duration limit);
  // Takes reports until none has come for `quiet` (or `limit` has passed) and says how
  // many came.
  int CountUntilQuiet(Clock::duration quiet, Clock::duration limit);

private:
  Display* display_;
  Window window_;
  int eventBase_ = 0;
  Damage damage_ = 0;

  // Takes the events now queued or arriving before `until`; true when one completed a
  // report.
  bool NextReport(Clock::time_point until);
};
