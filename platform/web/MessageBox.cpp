// The boxes as the page's modal dialogs. The call returns when the box is closed; until
// then the page's other input waits unanswered, and the panel is still repainted when
// its size or density changes or its context comes back.
#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/web/PageContract.h"

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon) {
  veirosa_page_show_box(title.c_str(), text.c_str(), icon == MessageBoxIcon::Error);
  for (;;) {
    const PageEvent event = NextPageEvent();
    if (event.kind == PageEvent::BoxClosed) return;
    TForm* owner = Application ? Application->ShownMainForm() : nullptr;
    if (owner) HandleWindowEvent(*owner, event);
  }
}
