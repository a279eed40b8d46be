#include "app/Logo.h"
#include "controls/ViewAngles.h"

namespace {
// Only a to z change; every other byte stays as it is, whatever the locale.
char AsciiUpper(char key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key; }
}  // namespace

void TForm1::FormKeyPress(TObject*, char& Key) {
  if (AsciiUpper(Key) == 'X') {
    ViewAngles.X = ViewAngles.X + kViewAngleStep;
    Form1->Repaint();
  }
  if (AsciiUpper(Key) == 'Y') {
    ViewAngles.Y = ViewAngles.Y + kViewAngleStep;
    Form1->Repaint();
  }
  if (AsciiUpper(Key) == 'Z') {
    ViewAngles.Z = ViewAngles.Z + kViewAngleStep;
    Form1->Repaint();
  }
  if (Key == 27) {
    ViewAngles = InitialViewAngles;
    Form1->Repaint();
  }
}
