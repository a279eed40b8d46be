#include "app/Logo.h"
#include "controls/KeyPress.h"

void TForm1::FormKeyPress(TObject*, char& Key) {
  // Every key that means something draws its frame at once, Esc at rest too.
  const ViewKey key = ViewKeyFor(Key);
  if (key == ViewKey::None) return;
  ViewAngles = AnglesAfterKey(key, ViewAngles, InitialViewAngles);
  Form1->Repaint();
}
