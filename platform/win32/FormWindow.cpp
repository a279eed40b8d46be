// A form on Win32, as the classic single-file samples have it: the window class, the one
// window procedure with a switch on the message, and the window's DPI, size, menu bar and
// icons.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/win32/FormNative.h"
#include "platform/win32/TextConversion.h"

namespace {

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window class every form is made from: redrawn whole on resizing, one device context
// of its own for OpenGL, a white background, the executable's icon.
constexpr wchar_t kClassName[] = L"TForm";
bool registered = false;

HICON ApplicationIcon(HINSTANCE instance) {
  // The icon the executable's resources carry; the system's default where there is none.
  if (HICON icon = LoadIconW(instance, L"MAINICON")) return icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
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
    windowClass.lpszClassName = kClassName;
    registered = RegisterClassExW(&windowClass) != 0;
  }
  return kClassName;
}

// The bar and its menus. Every item that can be chosen gets the command id of its place in
// `commands` plus one; "&" marks mnemonics as Windows reads them.
void AppendItems(HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items,
                 std::vector<TMenuItem*>& commands) {
  for (const auto& item : items) {
    const std::wstring caption = Utf16FromUtf8(item->Caption);
    if (item->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->Items().empty()) {
      HMENU submenu = CreatePopupMenu();
      AppendItems(submenu, item->Items(), commands);
      AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      commands.push_back(item.get());
      AppendMenuW(menu, MF_STRING, commands.size(), caption.c_str());
    }
  }
}

HMENU CreateMenuBar(const TMainMenu& menu, std::vector<TMenuItem*>& commands) {
  HMENU bar = CreateMenu();
  AppendItems(bar, menu.Items(), commands);
  return bar;
}

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kExStyle = 0;

SIZE OuterSize(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// How the first window is shown: as the process was asked to start, normal, maximised or
// minimised. That is what SW_SHOWDEFAULT means; Wine takes it for a plain SW_SHOWNORMAL, so
// read the start-up information here.
int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT;
}

// A function of user32.dll looked up at run time, null where this Windows has none: linked,
// it would stop the program from starting on a Windows older than the function.
template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The outer rectangle around a client rectangle for a window at `dpi`: a per-monitor-aware
// window's caption, frame and menu bar are as large as that DPI makes them. Before Windows 10
// 1607, the metrics of the system's DPI, which is then every window's.
void AdjustForFrame(RECT& rect, bool menu, UINT dpi) {
  static const auto adjustForDpi =
      User32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  if (!adjustForDpi || !adjustForDpi(&rect, kStyle, menu, kExStyle, dpi)) AdjustWindowRectEx(&rect, kStyle, menu, kExStyle);
}

// A system metric at `dpi`; before Windows 10 1607 the system's own, which is at the
// system's DPI, brought to `dpi`.
int SystemMetric(int index, UINT dpi) {
  static const auto metricForDpi = User32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
  if (metricForDpi) return metricForDpi(index, dpi);
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(WindowDpi(nullptr)));
}

// The application's icon at `size` x `size` pixels: 32-bit colour with alpha, which icons
// take unpremultiplied, and a mask that hides nothing. Null without an icon, or when the
// system refuses it.
HICON IconOfApplication(int size) {
  if (!Application || !Application->Icon()) return nullptr;
  const TIconPicture picture = Application->Icon()(size);
  if (picture.size != size || picture.rgba.size() != static_cast<std::size_t>(size) * size * 4) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = size;
  header.bV5Height = -size;  // top row first, as the picture
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                    nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour || !bits) return nullptr;
  auto* pixel = static_cast<unsigned char*>(bits);
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
    *pixel++ = picture.rgba[at + 2];
    *pixel++ = picture.rgba[at + 1];
    *pixel++ = picture.rgba[at];
    *pixel++ = picture.rgba[at + 3];
  }
  const std::vector<unsigned char> zeros(static_cast<std::size_t>((size + 15) / 16 * 2 * size), 0);  // rows of words
  HBITMAP mask = CreateBitmap(size, size, 1, 1, zeros.data());
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask;
  info.hbmColor = colour;
  HICON icon = mask ? CreateIconIndirect(&info) : nullptr;
  DeleteObject(colour);
  if (mask) DeleteObject(mask);
  return icon;
}

// The window procedure of every form: hands the window's messages to the form's events.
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

}  // namespace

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

TForm::Native::Native(TForm& form, int width, int height) : form_(form) {
  // Hidden until shown; the window procedure finds this object from the first message on.
  window_ = CreateWindowExW(kExStyle, FormWindowClass(), L"", kStyle, 0, 0, width, height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (!window_) {
    if (Application) Application->ShowException("CreateWindowEx failed" + std::to_string(GetLastError()));
    return;
  }
  RECT client{};
  GetClientRect(window_, &client);
  clientSize_.Changed(client.right, client.bottom);
  UseIconsFor(WindowDpi(window_));
}

TForm::Native::~Native() {
  if (!window_) return;
  // Nothing the window still hears while it goes may reach the form being destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);  // its menu bar with it, not its icons
  if (largeIcon_) DestroyIcon(largeIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

void TForm::Native::UseIconsFor(UINT dpi) {
  // The class's icon (the executable's 32 x 32 one) stands in where one could not be made.
  HICON largeIcon = IconOfApplication(SystemMetric(SM_CXICON, dpi));
  HICON smallIcon = IconOfApplication(SystemMetric(SM_CXSMICON, dpi));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  if (largeIcon_) DestroyIcon(largeIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  largeIcon_ = largeIcon;
  smallIcon_ = smallIcon;
}

void TForm::Native::DpiChanged(UINT dpi, const RECT& suggested) {
  UseIconsFor(dpi);
  // As Microsoft's per-monitor guidance asks: the suggested rectangle keeps the client area
  // as large in the new DPI's logical pixels. The WM_SIZE it brings raises the resize event,
  // and the class redraws the whole window.
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TForm::Native::SetMenuBar(const TMainMenu& menu) {
  if (!window_) return;
  HMENU previous = GetMenu(window_);
  commands_.clear();
  ::SetMenu(window_, CreateMenuBar(menu, commands_));
  if (previous) DestroyMenu(previous);
}

TMenuItem* TForm::Native::Command(UINT id) const {
  return id >= 1 && id <= commands_.size() ? commands_[id - 1] : nullptr;
}

void TForm::Native::SetOuterSize(int width, int height) {
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TForm::Native::SetClientSize(int width, int height) {
  if (!window_) return;
  width = std::max(width, 0);
  height = std::max(height, 0);
  // One resize event for the size reached, not one for each step on the way.
  sizing_ = true;
  RECT outer{0, 0, width, height};
  AdjustForFrame(outer, GetMenu(window_) != nullptr, WindowDpi(window_));
  int outerWidth = outer.right - outer.left;
  int outerHeight = outer.bottom - outer.top;
  SetOuterSize(outerWidth, outerHeight);

  // AdjustForFrame counts the menu bar as one line; a narrow window wraps it onto more.
  RECT client{};
  GetClientRect(window_, &client);
  if (client.right != width || client.bottom != height) {
    outerWidth += width - client.right;
    outerHeight += height - client.bottom;
    SetOuterSize(outerWidth, outerHeight);
    GetClientRect(window_, &client);
  }
  sizing_ = false;
  // A minimised window keeps its size for when it is restored, which reports it.
  if (!IsIconic(window_) && ClientSizeChanged(client.right, client.bottom)) form_.Resized();
}

TForm::TForm(int width, int height) : native_(std::make_unique<Native>(*this, width, height)) {}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  if (HWND window = native_->Window()) SetWindowTextW(window, Utf16FromUtf8(caption).c_str());
}

void TForm::SetBounds(int left, int top, int width, int height) {
  if (HWND window = native_->Window())
    SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TForm::SetMenu(TMainMenu* menu) { native_->SetMenuBar(*menu); }

void TForm::SetKeyButtons(const std::vector<KeyButton>&) {}

void TForm::SetClientHeight(int height) { native_->SetClientSize(ClientWidth(), height); }

void TForm::SetClientWidth(int width) { native_->SetClientSize(width, ClientHeight()); }

int TForm::ClientWidth() const {
  RECT client{};
  GetClientRect(native_->Window(), &client);
  return client.right;
}

int TForm::ClientHeight() const {
  RECT client{};
  GetClientRect(native_->Window(), &client);
  return client.bottom;
}

int TForm::Width() const { return OuterSize(native_->Window()).cx; }

int TForm::Height() const { return OuterSize(native_->Window()).cy; }

void TForm::Repaint() {
  // Erased with the class's white brush, then painted, before UpdateWindow returns.
  if (HWND window = native_->Window()) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
  }
}

void TForm::MoveTo(int left, int top) {
  if (HWND window = native_->Window())
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowWindowNow(bool first) {
  HWND window = native_->Window();
  if (!window) return;
  ShowWindow(window, first ? StartupShowCommand() : SW_SHOW);
  UpdateWindow(window);
}

void TForm::Hide() {
  if (HWND window = native_->Window()) ShowWindow(window, SW_HIDE);
}

bool TForm::Visible() const { return native_->Window() && IsWindowVisible(native_->Window()); }

double TForm::Scale() const { return WindowDpi(native_->Window()) / static_cast<double>(USER_DEFAULT_SCREEN_DPI); }

ScreenRect PrimaryScreen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
