// The key code a test presses to type a key symbol on a test display.
#pragma once

#include <X11/Xlib.h>

// The key code that types `key`; a symbol missing from the server's map is put on a
// spare key code first, as a keyboard layout that has it would do. Throws when the map
// has no spare key code left.
KeyCode KeyCodeTyping(Display* display, KeySym key);
