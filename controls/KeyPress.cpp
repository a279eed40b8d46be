/*
 * Turns a typed byte into a view command, and a command into new angles. Neither step keeps state
 * or changes its input, so the caller must store the angles it gets back.
 */
#include "controls/KeyPress.h"

namespace {
// Only a to z change; every other byte stays as it is, whatever the locale.
char AsciiUpper(char key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key; }
}  // namespace

ViewKey ViewKeyFor(char key) {
  switch (AsciiUpper(key)) {
    case 'X': return ViewKey::TurnX;
    case 'Y': return ViewKey::TurnY;
    case 'Z': return ViewKey::TurnZ;
    // The code of Esc, which AsciiUpper leaves as it is.
    case 27: return ViewKey::Reset;
    default: return ViewKey::None;
  }
}

TViewAngles AnglesAfterKey(ViewKey key, const TViewAngles& angles, const TViewAngles& initial) {
  // Starting from a copy keeps the two axes that the key does not turn.
  TViewAngles after = angles;
  switch (key) {
    case ViewKey::TurnX: after.X = angles.X + kViewAngleStep; break;
    case ViewKey::TurnY: after.Y = angles.Y + kViewAngleStep; break;
    case ViewKey::TurnZ: after.Z = angles.Z + kViewAngleStep; break;
    case ViewKey::Reset: after = initial; break;
    case ViewKey::None: break;
  }
  return after;
}
