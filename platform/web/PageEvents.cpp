#include "platform/web/PageEvents.h"

#include "platform/web/FormNative.h"
#include "platform/web/PageCalls.h"

PageEvent NextPageEvent() {
  PageEvent event{};
  event.kind = veirosa_page_wait_event(event.numbers);
  return event;
}

void HandlePanelResize(TForm& form, const PageEvent& event) {
  if (form.Platform().ClientSizeChanged(event.numbers[0], event.numbers[1])) form.Resized();
}
