// Makes one hidden top-level window and ends: exit code 0 when the window system gave it
// one, 1 when it refused. Under Wine the first window of a prefix's server starts the
// desktop process (explorer.exe) and waits for it 10 s at most; a process that waited longer
// gets no display driver for the rest of its life, so the tests start this probe, a new
// process each try, until it succeeds, before they start the program (tests/support).
#include <windows.h>

int main() {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) return 1;
  DestroyWindow(window);
  return 0;
}
