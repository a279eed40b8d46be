// A page in headless Chromium, used like a person would: keys typed at whatever has the
// focus, the page's state read by script, pictures of parts of it, and every error its
// console showed.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

// Picture.h brings gtest, which must come before Xlib's macros (None, Bool).
#include "tests/e2e/Picture.h"
#include "scripts/tools/XScreenshot.h"
#include "tests/support/HeadlessChromium.h"

// The viewport every page is shown in, in CSS pixels (one device pixel each unless a test
// sets another ratio).
constexpr int kViewportWidth = 1024;
constexpr int kViewportHeight = 768;

// DevTools' modifier bits.
constexpr int kAlt = 1, kShift = 8;

class WebPage {
public:
  explicit WebPage(const std::vector<std::string>& chromiumFlags = {});

  // Shows the viewport with `ratio` device pixels per CSS pixel, as a screen of that density.
  void SetDevicePixelRatio(double ratio);
  // Shows a viewport of `width` x `height` CSS pixels at `ratio`, a desktop browser's window.
  void SetScreen(int width, int height, double ratio);
  // Shows the page as a phone or tablet does: a touch screen of `width` x `height` CSS pixels
  // at `ratio`, with no mouse or keyboard (coarse pointer, no hover).
  void ShowAsTouchScreen(int width, int height, double ratio);

  // Goes to `url` and waits until the page and what it loads are in.
  void Open(const std::string& url);

  // The value of a script expression (a promise is awaited); throws on an exception.
  nlohmann::json Evaluate(const std::string& expression);
  // Whether `expression` (or the promise it gives) became true within `timeout`.
  bool WaitFor(const std::string& expression, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Where the first element matching `selector` lies in the viewport (its border box).
  PixelRect Bounds(const std::string& selector);
  // The same to the fraction of a CSS pixel, as where the element is scaled.
  struct ExactRect {
    double x, y, width, height;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
  };
  ExactRect ExactBounds(const std::string& selector);

  // A drag with the left button from (x, y) by (dx, dy), in viewport coordinates, moved in
  // `steps` equal steps.
  void Drag(double x, double y, double dx, double dy, int steps = 4);

  // A key press (down and up) as the keyboard sends it: "x" or "X" (with Shift), "Escape",
  // "Enter", "ArrowDown", ...; a letter with kAlt types no character.
  void Press(const std::string& key, int modifiers = 0);
  // Each character of `keys` as its own key press.
  void Type(const std::string& keys);
  // Many presses sent without waiting for each: each is still handled before the next.
  void PressAll(const std::vector<std::string>& keys);
  void Click(const std::string& selector);

  // What the viewport shows inside `rect` (in CSS pixels), at one pixel per device pixel.
  Picture Capture(const PixelRect& rect);

  // Errors the console showed so far: console.error, uncaught exceptions, failed loads.
  std::vector<std::string> ConsoleErrors() const;
  // Every address the page asked for so far (its own, what it loaded, data: and blob:).
  std::vector<std::string> RequestedUrls() const;

  HeadlessChromium& Browser() { return browser_; }

private:
  void SetMetrics(int width, int height, double ratio, bool mobile);
  std::vector<std::pair<std::string, nlohmann::json>> KeyEvents(const std::string& key, int modifiers) const;

  HeadlessChromium browser_;
};
