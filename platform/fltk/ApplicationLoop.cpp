// The application object's side on FLTK.
#include <filesystem>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/fltk/ApplicationIcon.h"

void NameApplicationWindows(const std::string& executablePath) {
  // Desktops match windows to their desktop entry by the window class: name it after the
  // executable rather than the toolkit.
  const std::string name = std::filesystem::path(executablePath).filename().string();
  if (!name.empty()) Fl_Window::default_xclass(name.c_str());
}

// Not earlier: decoding the icon's colours needs the display.
void PrepareMainForm() { UseApplicationIcon(); }

bool RunEventLoop(const TApplication& application) {
  // Terminate() is only ever called from a handler, so the loop sees it right after.
  while (!application.Terminated() && Fl::first_window()) Fl::wait();
  return true;  // an FLTK window exists once shown: the X server reports a refusal later, as an error
}

void WakeEventLoop() {}

void CancelPointerModes() { Fl::pushed(nullptr); }
