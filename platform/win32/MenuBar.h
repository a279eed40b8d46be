// A form's menu bar as a Win32 menu.
#pragma once

#include <vector>

#include <windows.h>

#include "platform/Menu.h"

// Builds the bar and its menus. Every item that can be chosen gets the command id of its
// place in `commands` plus one; "&" marks mnemonics as Windows reads them.
HMENU CreateMenuBar(const TMainMenu& menu, std::vector<TMenuItem*>& commands);
