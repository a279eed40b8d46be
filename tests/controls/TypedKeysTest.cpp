// Keys pressed on the X keyboard, as the main window hands them to its key-press event:
// one 8-bit code per typed character, Esc as 27, nothing for keys that type no character
// or for Alt combinations, which belong to the menu bar.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/XDisplay.h"
#include "tests/controls/KeyPressEventSpy.h"
#include "tests/controls/MainWindowFixture.h"

namespace {

// The key code that types `key`; a symbol missing from the server's map is put on a
// spare key code first, as a keyboard layout that has it would do.
KeyCode KeyCodeFor(Display* display, KeySym key) {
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
  if (spare == 0) throw std::runtime_error("no spare key code");
  KeySym symbols[2] = {key, key};
  XChangeKeyboardMapping(display, spare, 2, symbols, 1);
  XSync(display, False);
  return spare;
}

void Type(Display* display, KeySym key, const std::vector<KeySym>& modifiers) {
  std::vector<KeyCode> held;
  for (KeySym modifier : modifiers) held.push_back(KeyCodeFor(display, modifier));
  const KeyCode code = KeyCodeFor(display, key);
  for (KeyCode modifier : held) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
  XSync(display, False);
}

struct TypedCase {
  const char* name;
  KeySym key;
  std::vector<KeySym> modifiers;
  std::string delivered;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

const TypedCase kTyped[] = {
    {"x", XK_x, {}, "x"},
    {"ShiftX", XK_x, {XK_Shift_L}, "X"},
    {"y", XK_y, {}, "y"},
    {"ShiftZ", XK_z, {XK_Shift_L}, "Z"},
    {"Escape", XK_Escape, {}, "\x1b"},
    {"CtrlX", XK_x, {XK_Control_L}, "\x18"},
    {"EAcute", XK_eacute, {}, "\xE9"},
    {"a", XK_a, {}, "a"},
    {"Space", XK_space, {}, " "},
    {"Digit5", XK_5, {}, "5"},
    {"LeftArrow", XK_Left, {}, ""},
    {"F1", XK_F1, {}, ""},
    {"ShiftAlone", XK_Shift_L, {}, ""},
    {"AltX", XK_x, {XK_Alt_L}, ""},
};

class TypedKey : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedKey, ReachesTheKeyPressEventAsItsCharacterCode) {
  const TypedCase& c = GetParam();
  TForm1& form = MainWindow();
  Display* display = PlatformDisplay();
  int event = 0, error = 0, major = 0, minor = 0;
  ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor));
  XSetInputFocus(display, fl_xid(&form.PlatformWindow()), RevertToParent, CurrentTime);
  KeyPressEventSpy spy(form);

  Type(display, c.key, c.modifiers);
  Type(display, XK_q, {});  // a plain key after it shows that everything before has been handled
  ASSERT_TRUE(PumpEventsUntil([&] { return !spy.seen.empty() && spy.seen.back().second == 'q'; }))
      << "typed so far: " << testing::PrintToString(spy.Keys());

  EXPECT_EQ(spy.Keys(), c.delivered + "q");
  for (const auto& call : spy.seen) EXPECT_EQ(call.first, &form);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedKey, testing::ValuesIn(kTyped),
                         [](const testing::TestParamInfo<TypedCase>& row) { return std::string(row.param.name); });

}  // namespace
