// The four context steps on WGL: choosing a pixel format, setting it on the window's
// device context, creating a rendering context and making it current; the system's own
// code for a failure (GetLastError).
#include "platform/RenderingContext.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/PlatformError.h"
#include "platform/win32/FormNative.h"

namespace {

// The program's opaque device and rendering contexts as what they are on Windows.
HDC DeviceContextOf(TDeviceContext dc) { return reinterpret_cast<HDC>(dc); }
TDeviceContext DeviceContextOf(HDC dc) { return reinterpret_cast<TDeviceContext>(dc); }
HGLRC RenderContextOf(TRenderContext rc) { return reinterpret_cast<HGLRC>(rc); }
TRenderContext RenderContextOf(HGLRC rc) { return reinterpret_cast<TRenderContext>(rc); }

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the pixel format descriptor of Windows is 40 bytes");

BYTE Bits(int bits) { return static_cast<BYTE>(std::clamp(bits, 0, 255)); }

// The request as a descriptor, every field it does not name zero.
PIXELFORMATDESCRIPTOR DescriptorFor(const FramebufferRequest& request) {
  PIXELFORMATDESCRIPTOR descriptor;
  std::memset(&descriptor, 0, sizeof descriptor);
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  descriptor.dwFlags = (request.drawToWindow ? PFD_DRAW_TO_WINDOW : 0u) |
                       (request.supportOpenGL ? PFD_SUPPORT_OPENGL : 0u) |
                       (request.doubleBuffer ? PFD_DOUBLEBUFFER : 0u);
  descriptor.iPixelType = request.rgba ? PFD_TYPE_RGBA : PFD_TYPE_COLORINDEX;
  descriptor.cColorBits = Bits(request.colorBits);
  descriptor.cDepthBits = Bits(request.depthBits);
  descriptor.iLayerType = PFD_MAIN_PLANE;
  return descriptor;
}

}  // namespace

TDeviceContext GetDeviceContext(TForm& form) {
  HWND window = form.Platform().Window();
  return window ? DeviceContextOf(GetDC(window)) : nullptr;  // the class's own: kept for the window's life
}

int ChooseFramebufferConfig(TDeviceContext dc, const FramebufferRequest& request) {
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorFor(request);
  return ChoosePixelFormat(DeviceContextOf(dc), &descriptor);
}

bool SetFramebufferConfig(TDeviceContext dc, int config, const FramebufferRequest& request) {
  const PIXELFORMATDESCRIPTOR descriptor = DescriptorFor(request);
  return SetPixelFormat(DeviceContextOf(dc), config, &descriptor) != FALSE;
}

TRenderContext CreateRenderContext(TDeviceContext dc) { return RenderContextOf(wglCreateContext(DeviceContextOf(dc))); }

bool MakeRenderContextCurrent(TDeviceContext dc, TRenderContext rc) {
  return wglMakeCurrent(DeviceContextOf(dc), RenderContextOf(rc)) != FALSE;
}

bool DeleteRenderContext(TRenderContext rc) { return wglDeleteContext(RenderContextOf(rc)) != FALSE; }

bool SwapDeviceBuffers(TDeviceContext dc) { return SwapBuffers(DeviceContextOf(dc)) != FALSE; }

uint32_t GetLastPlatformError() { return GetLastError(); }
void SetLastPlatformError(uint32_t code) { SetLastError(code); }
