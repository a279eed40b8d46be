#include "platform/MessageBox.h"

#include <cwchar>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/win32/FormNative.h"
#include "platform/win32/TextConversion.h"

namespace {

HHOOK centring = nullptr;

// MessageBoxW places its box over the owner; the program's boxes stand in the screen's centre.
LRESULT CALLBACK CentreBoxOnActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (std::wcscmp(className, L"#32770") == 0) {  // the dialog class boxes are made of
      RECT outer{};
      GetWindowRect(box, &outer);
      const ScreenRect screen = PrimaryScreen();
      SetWindowPos(box, nullptr, CentredLeft(screen, outer.right - outer.left),
                   CentredTop(screen, outer.bottom - outer.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      UnhookWindowsHookEx(centring);
      centring = nullptr;
      return 0;
    }
  }
  return CallNextHookEx(centring, code, wParam, lParam);
}

HWND OwnerWindow() {
  const TForm* owner = Application ? Application->ShownMainForm() : nullptr;
  return owner ? owner->Platform().Window() : nullptr;
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon) {
  // Owned by the shown main window, which takes no input while the box is open; without
  // one (a failure at start-up), no window of the program does.
  HWND owner = OwnerWindow();
  UINT style = MB_OK | (icon == MessageBoxIcon::Error ? MB_ICONERROR : 0u) | (owner ? 0u : MB_TASKMODAL);
  if (!centring) centring = SetWindowsHookExW(WH_CBT, CentreBoxOnActivation, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, Utf16FromUtf8(text).c_str(), Utf16FromUtf8(title).c_str(), style);
  if (centring) {
    UnhookWindowsHookEx(centring);
    centring = nullptr;
  }
}
