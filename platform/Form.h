// A top-level window with a menu bar and a client area below it, and the events the
// program's handlers attach to. What the window system keeps for it lives in the
// backend's TForm::Native.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/Object.h"

class TForm : public TObject {
public:
  // The window is made hidden at this outer size, in device pixels: the program's design
  // size, which the program then places and sizes (SetBounds, SetClientWidth/Height).
  TForm(int width, int height);
  // A form without a design of its own.
  TForm() : TForm(kUndesignedWidth, kUndesignedHeight) {}
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TKeyPressEvent OnKeyPress;
  // Where the window system can take the window's OpenGL context away and give it back
  // (a browser does): it has been given back, and is to be made current and drawn on.
  TNotifyEvent OnContextRestored;

  void SetCaption(const std::string& caption);
  // The design bounds of the whole window, before any client sizing.
  void SetBounds(int left, int top, int width, int height);
  void SetMenu(TMainMenu* menu);
  // Keys the window offers as buttons where the device has no keyboard, each typed as its
  // key when pressed. The web's page shows them on a phone; a desktop window has a
  // keyboard, and its backends keep nothing of them.
  struct KeyButton {
    std::string caption;
    char key;
  };
  void SetKeyButtons(const std::vector<KeyButton>& buttons);

  // Each call changes the window's size at once so that the client area gets the
  // requested size, raising a resize event when the client size changes.
  void SetClientHeight(int height);
  void SetClientWidth(int width);
  int ClientWidth() const;
  int ClientHeight() const;
  // The whole window: frame, caption and menu bar included.
  int Width() const;
  int Height() const;
  // Every size above is in the window system's device pixels. The desktop's scale where
  // the window stands: device pixels per logical pixel, 1 at 96 DPI (on the web, where
  // sizes are CSS pixels, always 1).
  double Scale() const;
  // A length given in the desktop's logical pixels, in device pixels at that scale.
  int Scaled(int logical) const;

  // Erases the whole client area to white and paints it before returning.
  void Repaint();
  // Shows the window; the first time, centred on the screen.
  void Show();
  void Hide();
  bool Visible() const;

  // The window system's side of the form, defined by the backend.
  class Native;
  Native& Platform() { return *native_; }
  const Native& Platform() const { return *native_; }

  // Event sources, called by the backend.
  void DoCreate();
  void DoDestroy();
  void Paint();
  void CharTyped(char key);
  void Resized();
  void ContextRestored();
  void CloseRequested();

private:
  static constexpr int kUndesignedWidth = 320;
  static constexpr int kUndesignedHeight = 240;

  std::unique_ptr<Native> native_;
  bool shownOnce_ = false;

  // The backend's part of Show(): where the window stands, and showing it.
  void MoveTo(int left, int top);
  void ShowWindowNow(bool first);
};
