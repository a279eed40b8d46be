/*
 * Registers the window class on demand and remembers success in a flag. A failed registration
 * leaves the flag false, so the next call tries again.
 */
#include "platform/win32/WindowClass.h"

namespace {

constexpr wchar_t kClassName[] = L"TForm";
bool registered = false;

HICON ApplicationIcon(HINSTANCE instance) {
  // The icon the executable's resources carry; the system's default where there is none.
  if (HICON icon = LoadIconW(instance, L"MAINICON")) return icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

const wchar_t* FormWindowClass() {
  if (!registered) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // CS_OWNDC keeps one device context per window for its whole life, so the pixel format and
    // rendering context set up on it stay in place between paints.
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FormWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = ApplicationIcon(windowClass.hInstance);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    registered = RegisterClassExW(&windowClass) != 0;
  }
  return kClassName;
}
