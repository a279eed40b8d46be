// The DPI Windows gives a per-monitor-aware window, 96 at 100 % scale.
#pragma once

#include <windows.h>

// GetDpiForWindow (Windows 10 1607 on); before it the system's DPI; 96 where neither answers.
// Without a window, the system's DPI.
UINT WindowDpi(HWND window);

// A function of user32.dll looked up at run time, null where this Windows has none: linked,
// it would stop the program from starting on a Windows older than the function.
template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}
