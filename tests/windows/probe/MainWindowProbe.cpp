// Looks at the running program's main window from beside it, in the same Wine prefix, for
// the end-to-end tests of the desktop's scale (tests/e2e):
//   veirosa_main_window_probe rects        prints its outer rectangle, client size and DPI
//   veirosa_main_window_probe dpichanged D sends it WM_DPICHANGED for D DPI, as Windows does
//                                          when the window moves to a screen of that DPI
//                                          (Wine never sends it), then prints the same
// Each line "NAME numbers...". Exit code 1 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void PrintRects(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  std::printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right, outer.bottom);
  std::printf("client %ld %ld\n", client.right, client.bottom);
  std::printf("dpi %u\n", GetDpiForWindow(window));
}

// The rectangle Windows suggests for a per-monitor-aware (v2) window that moves to `dpi`: the
// client area as large in the new DPI's logical pixels, in a frame and menu bar of that DPI,
// at the same top left corner.
RECT Suggested(HWND window, UINT dpi) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int from = static_cast<int>(GetDpiForWindow(window)), to = static_cast<int>(dpi);
  RECT rect{0, 0, MulDiv(client.right, to, from), MulDiv(client.bottom, to, from)};
  AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                           static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
  return {outer.left, outer.top, outer.left + rect.right - rect.left, outer.top + rect.bottom - rect.top};
}

// WM_DPICHANGED carries a pointer to the rectangle, which neither Windows nor Wine copies into
// the receiving process: it is written into the program's memory, and the message points there.
bool SendDpiChanged(HWND window, UINT dpi) {
  const RECT suggested = Suggested(window, dpi);
  std::printf("suggested %ld %ld %ld %ld\n", suggested.left, suggested.top, suggested.right, suggested.bottom);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  bool sent = remote && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr);
  DWORD_PTR result = 0;
  sent = sent && SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote),
                                     SMTO_NORMAL, 60000, &result) != 0;
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return sent;
}

}  // namespace

int main(int argc, char** argv) {
  // The window's own device pixels, as the program sees them: a program unaware of the DPI
  // would get them divided by the scale.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  HWND window = FindWindowW(L"TForm", nullptr);
  if (!window) {
    std::printf("no window\n");
    return 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "dpichanged") == 0) {
    if (!SendDpiChanged(window, static_cast<UINT>(std::atoi(argv[2])))) {
      std::printf("not sent %lu\n", GetLastError());
      return 1;
    }
  } else if (argc != 2 || std::strcmp(argv[1], "rects") != 0) {
    std::printf("usage: veirosa_main_window_probe rects | dpichanged DPI\n");
    return 2;
  }
  PrintRects(window);
  return 0;
}
