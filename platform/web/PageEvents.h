// The page's input as a queue of events, taken one at a time as a desktop message loop does.
#pragma once

class TForm;

struct PageEvent {
  // page.js takes these numbers from the build, which reads them here.
  enum Kind { Key = 1, Command = 2, Resize = 3, BoxClosed = 4, Close = 5 };
  int kind;
  int numbers[2];  // Key: the character; Command: the item; Resize: the client size
};

// Waits for the next event; while it waits the browser goes on (the call stack is saved).
PageEvent NextPageEvent();
// Hands a resize of the panel to the form: one resize event when the client size changed.
void HandlePanelResize(TForm& form, const PageEvent& event);
