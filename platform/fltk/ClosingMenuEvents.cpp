#include "platform/fltk/ClosingMenuEvents.h"

#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace {

std::vector<XEvent> heldBack;

// A grab without a shown modal window: the menu is done and hidden, the grab not yet gone.
bool MenuClosing() { return Fl::grab() && !Fl::modal(); }

void QueueHeldBack(void*) {
  if (Fl::grab()) {
    Fl::repeat_timeout(0.01, QueueHeldBack);
    return;
  }
  // Each goes to the front of the queue: the last one first keeps their order.
  for (auto event = heldBack.rbegin(); event != heldBack.rend(); ++event) XPutBackEvent(fl_display, &*event);
  heldBack.clear();
}

int Dispatch(int event, Fl_Window* window) {
  const bool wouldBeLost = event == FL_CLOSE || event == FL_KEYBOARD || event == FL_KEYUP;
  if (wouldBeLost && fl_xevent && MenuClosing()) {
    if (heldBack.empty()) Fl::add_timeout(0, QueueHeldBack);
    heldBack.push_back(*fl_xevent);
    // A key press that FLTK took from the queue to replace a key release of the same time
    // (its way of telling auto-repeat) arrives here as that release: keep the press.
    if (event == FL_KEYBOARD) heldBack.back().type = KeyPress;
    return 1;
  }
  return Fl::handle_(event, window);
}

}  // namespace

void KeepEventsPastClosingMenus() { Fl::event_dispatch(Dispatch); }
