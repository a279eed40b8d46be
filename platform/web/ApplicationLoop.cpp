// The application object's side on the web: the page's events, handled one at a time
// on main()'s own stack, which waits between them while the browser runs; and what a
// desktop's process has that a page has not (an executable, a display, traps).
#include <algorithm>

#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/ApplicationTitle.h"
#include "platform/Display.h"
#include "platform/ExecutablePath.h"
#include "platform/FloatingPoint.h"
#include "platform/web/FormNative.h"
#include "platform/web/PageContract.h"

PageEvent NextPageEvent() {
  PageEvent event{};
  event.kind = veirosa_page_wait_event(event.numbers);
  return event;
}

bool HandleWindowEvent(TForm& form, const PageEvent& event) {
  switch (event.kind) {
    case PageEvent::Resize:
      if (form.Platform().ClientSizeChanged(event.numbers[0], event.numbers[1])) form.Resized();
      return true;
    case PageEvent::Redraw:
      form.Repaint();
      return true;
    case PageEvent::ContextRestored:
      form.ContextRestored();
      return true;
    default:
      return false;
  }
}

void NameApplicationWindows(const std::string&) {}

void PrepareMainForm() {}

bool RunEventLoop(const TApplication& application) {
  TForm* main = application.MainForm();
  if (!main) return false;
  while (!application.Terminated()) {
    const PageEvent event = NextPageEvent();
    if (HandleWindowEvent(*main, event)) continue;
    switch (event.kind) {
      case PageEvent::Key:
        main->CharTyped(static_cast<char>(event.numbers[0]));
        break;
      case PageEvent::Command:
        if (TMenuItem* item = main->Platform().Command(event.numbers[0])) item->Click();
        break;
      case PageEvent::Close:
        main->CloseRequested();
        break;
      default:
        break;  // a box closed: its own loop took what it waited for
    }
  }
  return true;
}

// The loop looks at Terminated() after every event it handles.
void WakeEventLoop() {}

void CancelPointerModes() { veirosa_page_close_menus(); }

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  name.resize(std::min(name.find('.'), name.size()));
  // Only ASCII letters are lowered: the name is the program's own, never a user's file.
  for (size_t i = 1; i < name.size(); ++i)
    if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  return name;
}

// A page has no executable file; the program carries its name, as its files are named.
std::string ExecutablePath(const char*) { return "veirosa"; }

// WebAssembly's floating point never traps.
void MaskFloatingPointExceptions() {}

bool FloatingPointExceptionsMasked() { return true; }

// The page is the display: there is nothing to open.
bool OpenPlatformDisplay(std::string&, const char*) { return true; }
