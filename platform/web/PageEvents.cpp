/*
 * Takes the page's input as PageEvent values and passes the window's own kinds to the form,
 * leaving the others to the calling loop.
 */
#include "platform/web/PageEvents.h"

#include "platform/web/FormNative.h"
#include "platform/web/PageCalls.h"

PageEvent NextPageEvent() {
  PageEvent event{};
  event.kind = veirosa_page_wait_event(event.numbers);
  return event;
}

bool HandleWindowEvent(TForm& form, const PageEvent& event) {
  switch (event.kind) {
    case PageEvent::Resize:
      // A repeated report of the same size counts as handled but raises no resize.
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
