// What a typed character does to the view: X, Y and Z (either case) turn it by one step
// about that axis, Esc sets it back; every other byte does nothing, whatever the locale.
#pragma once

#include "controls/ViewAngles.h"

enum class ViewKey { None, TurnX, TurnY, TurnZ, Reset };

ViewKey ViewKeyFor(char key);

// The angles after `key`: one step more about its axis (the angles only grow), or
// `initial` for Esc; `angles` unchanged for ViewKey::None.
TViewAngles AnglesAfterKey(ViewKey key, const TViewAngles& angles, const TViewAngles& initial);
