// The four context steps on WGL: choosing a pixel format, setting it on the window's
// device context, creating a rendering context and making it current.
#include "platform/RenderingContext.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/FormNative.h"
#include "platform/win32/NativeHandles.h"

namespace {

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
