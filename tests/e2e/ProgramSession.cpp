/*
 * Starts a program on its own display and drives its menus by typed keys. The steps share the
 * client's connection and its event queue: focus events are dropped before a menu opens, and the
 * one that ends the menu's grab is looked for afterwards. Set-up has to find the windows and focus
 * the main one before the first picture, because taking a picture types keys too.
 */
#include "tests/e2e/ProgramSession.h"

#include <algorithm>
#include <vector>

void ProgramSession::SetUp() {
  const std::string cannotRun = WhyCannotRun(Kind());
  if (!cannotRun.empty()) GTEST_SKIP() << cannotRun;
  server = std::make_unique<XvfbServer>(Screen());
  client = std::make_unique<TestDisplayClient>(server->Display());
  program = Start(server->Display());

  ASSERT_TRUE(WaitForMainWindowAndSurface(*client, *program, &mainWindow, &surface));
  client->Focus(mainWindow);
  // Focus events tell when the program lets go of the keyboard after a menu.
  XSelectInput(client->Native(), mainWindow, FocusChangeMask);
  atRest = Settled();
  ASSERT_FALSE(atRest.image.rgb.empty());
}

void ProgramSession::Type(const std::string& keys) {
  // The detour through unsigned char keeps a character above 127 from turning negative: 0xE9 stays
  // keysym 0xE9 instead of being sign-extended.
  for (char c : keys) Type(static_cast<KeySym>(static_cast<unsigned char>(c)));
}

void ProgramSession::Type(KeySym key, std::initializer_list<KeySym> modifiers) { client->TypeKey(key, modifiers); }

void ProgramSession::ForgetFocusEvents() {
  Display* display = client->Native();
  // Fetches the events already sent, so that an ungrab left from an earlier menu cannot end the
  // next wait at once.
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

bool ProgramSession::WaitForMenuToLetGo() {
  // A menu without a grab has let go once its windows are gone; keys typed after the
  // last Esc or the item's key reach the window after the menu has handled those.
  if (!Kind().menus.grabsKeyboard)
    return WaitUntil([&] {
      const std::vector<Window> others = OtherWindows(*client, mainWindow);
      // No other windows at all counts as let go, and a box with a title does not hold up the
      // wait.
      return std::none_of(others.begin(), others.end(), [&](Window w) {
        return client->IsWindowOf(w, *program) && client->WindowName(w).empty();
      });
    });
  Display* display = client->Native();
  return WaitUntil([&] {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      // X marks the focus a window regains at the end of a keyboard grab with NotifyUngrab; other
      // events are read and dropped.
      if (event.type == FocusIn && event.xfocus.mode == NotifyUngrab) return true;
    }
    return false;
  });
}

bool ProgramSession::OpenMenu(KeySym mnemonic, std::chrono::milliseconds timeout) {
  ForgetFocusEvents();
  const std::vector<Window> before = OtherWindows(*client, mainWindow);
  Type(mnemonic, {XK_Alt_L});
  return !WaitForMenu(*client, mainWindow, before, timeout, Kind().menus).empty();
}

void ProgramSession::ChooseFromMenu(KeySym mnemonic, KeySym item) {
  ASSERT_TRUE(OpenMenu(mnemonic)) << "the menu did not open; stderr: " << program->Stderr();
  Type(item);
  ASSERT_TRUE(WaitForMenuToLetGo()) << "the menu did not close";
}

Picture ProgramSession::Settled(std::chrono::milliseconds timeout) {
  ForgetFocusEvents();
  Picture picture = CaptureSettled(*client, mainWindow, surface, timeout, Kind().menus);
  EXPECT_FALSE(picture.image.rgb.empty()) << "the help menu did not open; stderr: " << program->Stderr();
  // Without a menu there is nothing to wait for, and the empty picture goes back to the caller.
  if (!picture.image.rgb.empty()) {
    EXPECT_TRUE(WaitForMenuToLetGo()) << "the help menu did not close";
  }
  return picture;
}
