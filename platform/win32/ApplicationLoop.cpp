// The application object's side on Win32.
#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/win32/FormNative.h"

// Windows groups a program's windows by its executable, whatever their class is called; a
// class named after the executable could even hide a system class of the same name.
void NameApplicationWindows(const std::string&) {}

// The form registers its window class itself, before its window exists.
void PrepareMainForm() {}

bool RunEventLoop(const TApplication& application) {
  const TForm* main = application.MainForm();
  if (!main || !main->Platform().Window()) return false;  // the system refused the window

  MSG message;
  while (!application.Terminated() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Terminate() posted a quit message that the loop may have left: a box shown while the
  // forms are destroyed would take it and close at once.
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return true;
}

void WakeEventLoop() { PostQuitMessage(0); }

void CancelPointerModes() { ReleaseCapture(); }
