/*
 * Looks up the key code for a key symbol and, when the server's map has none, binds the symbol to
 * the highest key code that carries no symbols.
 */
#include "tests/support/KeyboardMapping.h"

#include <stdexcept>

KeyCode KeyCodeTyping(Display* display, KeySym key) {
  if (const KeyCode code = XKeysymToKeycode(display, key)) return code;
  int first = 0, last = 0, perCode = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  KeyCode spare = 0;
  for (int code = last; code >= first && spare == 0; --code) {
    bool empty = true;
    for (int level = 0; level < perCode; ++level)
      if (map[(code - first) * perCode + level] != NoSymbol) empty = false;
    if (empty) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  if (spare == 0) throw std::runtime_error("no spare key code for a key symbol");
  // Both shift levels get the symbol, so it types the same with Shift held.
  KeySym symbols[2] = {key, key};
  XChangeKeyboardMapping(display, spare, 2, symbols, 1);
  XSync(display, False);
  return spare;
}
