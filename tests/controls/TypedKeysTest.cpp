// Keys pressed on the X keyboard, as the main window hands them to its key-press event:
// one 8-bit code per typed character, Esc as 27, nothing for keys that type no character
// or for Alt combinations, which belong to the menu bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"
#include "tests/controls/KeyPressEventSpy.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/KeyboardMapping.h"

namespace {

void Type(Display* display, KeySym key, const std::vector<KeySym>& modifiers) {
  std::vector<KeyCode> held;
  for (KeySym modifier : modifiers) held.push_back(KeyCodeTyping(display, modifier));
  const KeyCode code = KeyCodeTyping(display, key);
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
  XSetInputFocus(display, fl_xid(&form.Platform().Window()), RevertToParent, CurrentTime);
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
