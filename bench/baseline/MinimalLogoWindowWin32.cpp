// The minimal logo window as a classic Win32 + WGL program: a 600 x 480 client area (in the
// desktop's logical pixels: its manifest, bench/windows/DpiAware.manifest, makes it aware of
// the DPI as the program is), the
// program's framebuffer (RGBA, double-buffered, 24-bit colour, 32-bit depth), its scene
// set-up and its lit logo from the same model, and nothing else: no menu, no icon, no
// version block. X, Y and Z turn the logo and Esc turns it back, each WM_CHAR redrawn
// the plain Win32 way: the client area invalidated, erased to white by the class's brush
// as the program's is, and the frame drawn on WM_PAINT. Run
// under Wine, it is the yardstick for the Windows program's key-to-frame latency,
// start-up and memory.
#include <windows.h>

#include <GL/gl.h>

#include "bench/baseline/MinimalLogoFrame.h"
#include "platform/win32/FormNative.h"
#include "scene/SceneSetup.h"

namespace {

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 480;

HDC deviceContext = nullptr;
HGLRC renderContext = nullptr;

bool CreateContext(HWND window, int width, int height) {
  deviceContext = GetDC(window);
  PIXELFORMATDESCRIPTOR format{};
  format.nSize = sizeof format;
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 24;
  format.cDepthBits = 32;
  format.iLayerType = PFD_MAIN_PLANE;
  const int chosen = ChoosePixelFormat(deviceContext, &format);
  if (chosen == 0 || !SetPixelFormat(deviceContext, chosen, &format)) return false;
  renderContext = wglCreateContext(deviceContext);
  if (!renderContext || !wglMakeCurrent(deviceContext, renderContext)) return false;
  glViewport(0, 0, width, height);
  SetupScene();  // the volume the program draws under until its first resize
  return true;
}


LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      DrawMinimalLogoFrame();
      SwapBuffers(deviceContext);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CHAR:
      if (wParam <= 0xFF && TurnMinimalLogo(static_cast<int>(wParam))) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));  // erased as the program's
  windowClass.lpszClassName = L"MinimalLogoWindow";
  if (!RegisterClassW(&windowClass)) return 1;

  const DWORD style = WS_OVERLAPPEDWINDOW;
  const int dpi = static_cast<int>(WindowDpi(nullptr));  // the system's, before there is a window
  const int width = MulDiv(kClientWidth, dpi, USER_DEFAULT_SCREEN_DPI);
  const int height = MulDiv(kClientHeight, dpi, USER_DEFAULT_SCREEN_DPI);
  RECT bounds{0, 0, width, height};
  AdjustWindowRect(&bounds, style, FALSE);
  HWND window = CreateWindowW(windowClass.lpszClassName, L"Minimal logo window", style, CW_USEDEFAULT, CW_USEDEFAULT,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance,
                              nullptr);
  if (!window || !CreateContext(window, width, height)) return 1;
  ShowWindow(window, show);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(renderContext);
  return static_cast<int>(message.wParam);
}
