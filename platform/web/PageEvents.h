// The page's input as a queue of events, taken one at a time as a desktop message loop does.
#pragma once

class TForm;

struct PageEvent {
  // page.js takes these numbers from the build, which reads them here.
  enum Kind { Key = 1, Command = 2, Resize = 3, BoxClosed = 4, Close = 5, Redraw = 6, ContextRestored = 7 };
  int kind;
  int numbers[2];  // Key: the character; Command: the item; Resize: the client size
};

// Waits for the next event; while it waits the browser goes on (the call stack is saved).
PageEvent NextPageEvent();
// Hands the form what its window gets also while a box is open: a resize of the panel (one
// resize event when the client size changed), a blank drawing buffer to draw again (a new
// density), the WebGL context given back. False for any other event.
bool HandleWindowEvent(TForm& form, const PageEvent& event);
