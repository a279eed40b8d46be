// What a form is on Windows: a top-level window with the menu bar, whose client area
// OpenGL draws on, and the DPI Windows gives it.
#pragma once

#include <vector>

#include <windows.h>

#include "platform/ClientSize.h"
#include "platform/Form.h"

// The DPI Windows gives a per-monitor-aware window, 96 at 100 % scale: GetDpiForWindow
// (Windows 10 1607 on); before it the system's DPI; 96 where neither answers. Without a
// window, the system's DPI.
UINT WindowDpi(HWND window);

class TForm::Native {
public:
  Native(TForm& form, int width, int height);
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  TForm& Form() { return form_; }
  // Null only when the system refused to create the window.
  HWND Window() const { return window_; }

  void SetMenuBar(const TMainMenu& menu);
  // The item a WM_COMMAND id stands for, or null.
  TMenuItem* Command(UINT id) const;

  // Resizes the window at once so that its client area gets this size.
  void SetClientSize(int width, int height);
  // Takes the client size the window reports; true when it differs from the last one.
  bool ClientSizeChanged(int width, int height) { return clientSize_.Changed(width, height); }
  // True while SetClientSize is at work: it raises the resize event itself, once.
  bool Sizing() const { return sizing_; }

  // WM_DPICHANGED: the window now stands at `dpi` (moved to a screen of another scale, or
  // the scale changed). It takes the rectangle Windows suggests, whose WM_SIZE raises the
  // resize event and repaints, and icons drawn for the new DPI.
  void DpiChanged(UINT dpi, const RECT& suggested);

private:
  TForm& form_;
  HWND window_ = nullptr;
  std::vector<TMenuItem*> commands_;
  ClientSize clientSize_;
  bool sizing_ = false;
  // The window's and taskbar's icons (WM_SETICON), drawn for the window's DPI; the window
  // does not destroy them itself.
  HICON largeIcon_ = nullptr;
  HICON smallIcon_ = nullptr;

  void SetOuterSize(int width, int height);
  void UseIconsFor(UINT dpi);
};
