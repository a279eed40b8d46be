// The DPI Windows gives a per-monitor-aware window, 96 at 100 % scale.
#pragma once

#include <windows.h>

// GetDpiForWindow (Windows 10 1607 on); before it the system's DPI; 96 where neither answers.
UINT WindowDpi(HWND window);
