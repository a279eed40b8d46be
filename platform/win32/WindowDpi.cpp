/*
 * Asks for the window's own DPI, then the screen's, then settles for the constant, taking 0 as no
 * answer.
 */
#include "platform/win32/WindowDpi.h"

UINT WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (getDpiForWindow && window) {
    if (const UINT dpi = getDpiForWindow(window)) return dpi;
  }
  if (HDC screen = GetDC(nullptr)) {
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (dpi > 0) return static_cast<UINT>(dpi);
  }
  return USER_DEFAULT_SCREEN_DPI;
}
