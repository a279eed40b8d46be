// The application object's side on the web: the page's events, handled one at a time
// on main()'s own stack, which waits between them while the browser runs.
#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/web/FormNative.h"
#include "platform/web/PageCalls.h"
#include "platform/web/PageEvents.h"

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
