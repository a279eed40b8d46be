#include "tests/e2e/ProgramSession.h"

#include <algorithm>
#include <cstdlib>

namespace {

const std::string kCaption = "KT 318 - Computa\xC3\xA7\xC3\xA3o Gr\xC3\xA1\x66ica";

XvfbServer::Options TestScreen() {
  XvfbServer::Options options;
  options.width = 1024;
  options.height = 768;
  return options;
}

bool Covered(const Picture& picture, int x, int y) {
  return std::any_of(picture.covered.begin(), picture.covered.end(),
                     [&](const Rect& r) { return r.Contains(x, y); });
}

}  // namespace

long DifferingPixels(const Picture& a, const Picture& b) {
  if (a.image.width != b.image.width || a.image.height != b.image.height)
    return static_cast<long>(std::max(a.image.width * a.image.height, b.image.width * b.image.height));
  long differing = 0;
  for (int y = 0; y < a.image.height; ++y) {
    for (int x = 0; x < a.image.width; ++x) {
      if (Covered(a, x, y) || Covered(b, x, y)) continue;
      const unsigned char* p = a.image.At(x, y);
      const unsigned char* q = b.image.At(x, y);
      for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - q[c]) > 40) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

void ProgramSession::SetUp() {
  server = std::make_unique<XvfbServer>(TestScreen());
  client = std::make_unique<TestDisplayClient>(server->Display());
  program = std::make_unique<ProgramUnderTest>(server->Display());

  const auto window = client->WaitForWindow(program->Pid(), kCaption);
  ASSERT_TRUE(window) << program->Stderr();
  mainWindow = *window;
  WaitUntil([&] {
    for (Window child : client->Children(mainWindow))
      if (client->IsShown(child) && client->Geometry(child).y > 0) surface = child;
    return surface != 0;
  });
  ASSERT_NE(surface, 0u) << "no client area below the menu bar";
  client->Focus(mainWindow);
  // Focus events tell when the program lets go of the keyboard after a menu.
  XSelectInput(client->Native(), mainWindow, FocusChangeMask);
  atRest = Settled();
  ASSERT_FALSE(atRest.image.rgb.empty());
}

void ProgramSession::Type(const std::string& keys) {
  for (char c : keys) Type(static_cast<KeySym>(static_cast<unsigned char>(c)));
}

void ProgramSession::Type(KeySym key, std::initializer_list<KeySym> modifiers) { client->TypeKey(key, modifiers); }

std::vector<Window> ProgramSession::OtherWindows() const {
  std::vector<Window> windows;
  for (Window window : client->TopLevels())
    if (window != mainWindow && client->IsShown(window)) // the server is the session's own
      windows.push_back(window);
  return windows;
}

Rect ProgramSession::OnSurface(Window window) const {
  const WindowGeometry main = client->Geometry(mainWindow);
  const WindowGeometry area = client->Geometry(surface);
  const WindowGeometry other = client->Geometry(window);
  return {other.x - main.x - area.x, other.y - main.y - area.y, other.width, other.height};
}


void ProgramSession::ForgetFocusEvents() {
  Display* display = client->Native();
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

bool ProgramSession::WaitForMenuToLetGo() {
  Display* display = client->Native();
  return WaitUntil([&] {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == FocusIn && event.xfocus.mode == NotifyUngrab) return true;
    }
    return false;
  });
}

bool ProgramSession::OpenMenu(KeySym mnemonic, std::chrono::milliseconds timeout) {
  ForgetFocusEvents();
  Type(mnemonic, {XK_Alt_L});
  // The menu's item list opens below the menu bar, on the client area.
  return WaitUntil([&] {
    const std::vector<Window> windows = OtherWindows();
    return std::any_of(windows.begin(), windows.end(), [&](Window w) { return OnSurface(w).y >= 0; });
  }, timeout);
}

void ProgramSession::ChooseFromMenu(KeySym mnemonic, KeySym item) {
  ASSERT_TRUE(OpenMenu(mnemonic)) << "the menu did not open; stderr: " << program->Stderr();
  Type(item);
  ASSERT_TRUE(WaitForMenuToLetGo()) << "the menu did not close";
}

Picture ProgramSession::Settled(std::chrono::milliseconds timeout) {
  Picture picture;
  const bool opened = OpenMenu(XK_j, timeout);
  EXPECT_TRUE(opened) << "the help menu did not open; stderr: " << program->Stderr();
  if (!opened) return picture;
  picture.image = client->Capture(surface);
  for (Window window : OtherWindows()) picture.covered.push_back(OnSurface(window));
  Type(XK_Escape);
  EXPECT_TRUE(WaitForMenuToLetGo()) << "the help menu did not close";
  return picture;
}
