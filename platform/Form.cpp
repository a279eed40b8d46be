// The events of a form, each run through the application so that an exception leaving
// a handler ends in the error box.
#include "platform/Form.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Screen.h"

void TForm::Show() {
  const bool first = !shownOnce_;
  if (first) {
    shownOnce_ = true;
    // Centring uses the whole window's size and happens once, so a form shown again is not moved
    // back.
    const ScreenRect screen = PrimaryScreen();
    MoveTo(CentredLeft(screen, Width()), CentredTop(screen, Height()));
  }
  ShowWindowNow(first);
}

// Rounds to the nearest pixel, halves away from zero: 5 at scale 1.5 is 7.5 and gives 8.
int TForm::Scaled(int logical) const { return static_cast<int>(std::lround(logical * Scale())); }

void TForm::DoCreate() {
  if (OnCreate) Application->Dispatch([this] { OnCreate(this); });
}

void TForm::DoDestroy() {
  if (OnDestroy) Application->Dispatch([this] { OnDestroy(this); });
}

void TForm::Paint() {
  if (OnPaint) Application->Dispatch([this] { OnPaint(this); });
}

void TForm::CharTyped(char key) {
  // The lambda holds its own copy of the key; mutable keeps that copy non-const for the handler.
  if (OnKeyPress) Application->Dispatch([this, key]() mutable { OnKeyPress(this, key); });
}

void TForm::Resized() {
  if (OnResize) Application->Dispatch([this] { OnResize(this); });
}

void TForm::ContextRestored() {
  if (OnContextRestored) Application->Dispatch([this] { OnContextRestored(this); });
}

void TForm::CloseRequested() {
  // Closing the main form ends the event loop; for another form the request does nothing here.
  if (Application->MainForm() == this) Application->Terminate();
}
