#include "platform/win32/WindowClass.h"

#include <algorithm>

#include "platform/win32/TextConversion.h"

namespace {

std::wstring className = L"TForm";
bool registered = false;

HICON ApplicationIcon(HINSTANCE instance) {
  // The icon the executable's resources carry; the system's default where there is none.
  if (HICON icon = LoadIconW(instance, L"MAINICON")) return icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

void NameFormWindowClass(const std::string& executablePath) {
  if (registered) return;
  std::wstring name = Utf16FromUtf8(executablePath);
  name.erase(0, name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder, nothing erased
  name.resize(std::min(name.rfind(L'.'), name.size()));
  if (!name.empty()) className = name;
}

const wchar_t* FormWindowClass() {
  if (!registered) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FormWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = ApplicationIcon(windowClass.hInstance);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = className.c_str();
    registered = RegisterClassExW(&windowClass) != 0;
  }
  return className.c_str();
}
