// The window procedure of every form: hands the window's messages to the form's events.
#include "platform/win32/FormNative.h"
#include "platform/win32/WindowClass.h"

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* native = reinterpret_cast<TForm::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));

  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }

    case WM_SIZE:
      // Minimising keeps the client size the program knows, as restoring brings it back.
      if (native && !native->Sizing() && wParam != SIZE_MINIMIZED &&
          native->ClientSizeChanged(LOWORD(lParam), HIWORD(lParam)))
        native->Form().Resized();
      return 0;

    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      if (native) native->Form().Paint();
      EndPaint(window, &paint);
      return 0;
    }

    case WM_CHAR:
      // Characters of the 8-bit range only; Alt combinations come as WM_SYSCHAR, for the menu.
      if (native && wParam <= 0xFF) native->Form().CharTyped(static_cast<char>(wParam));
      return 0;

    case WM_COMMAND:
      if (native && HIWORD(wParam) == 0) {
        if (TMenuItem* item = native->Command(LOWORD(wParam))) item->Click();
      }
      return 0;

    case WM_DPICHANGED:
      // The new DPI in both words of wParam (the same across and down); lParam the rectangle
      // Windows suggests for the window at it.
      if (native && lParam) native->DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;

    case WM_CLOSE:
      // The application decides; the window goes when the form is destroyed.
      if (native) native->Form().CloseRequested();
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
