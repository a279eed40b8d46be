// The four steps that give a window an OpenGL context, and presenting its frames.
// Each failing step returns 0/false/null and leaves a code for GetLastPlatformError().
#pragma once

class TForm;

// Handles of the window system, opaque to the program: the surface a window draws on,
// and an OpenGL rendering context.
struct DeviceContextHandle;
struct RenderContextHandle;
using TDeviceContext = DeviceContextHandle*;
using TRenderContext = RenderContextHandle*;

// What a window asks of its framebuffer. Start from all zero, then set what is wanted.
struct FramebufferRequest {
  bool drawToWindow;
  bool supportOpenGL;
  bool doubleBuffer;
  bool rgba;
  int colorBits;  // red + green + blue
  int depthBits;
};

TDeviceContext GetDeviceContext(TForm& form);

// The 1-based number of the configuration closest to the request, or 0.
int ChooseFramebufferConfig(TDeviceContext dc, const FramebufferRequest& request);
bool SetFramebufferConfig(TDeviceContext dc, int config, const FramebufferRequest& request);
TRenderContext CreateRenderContext(TDeviceContext dc);
// With a null context, the thread is left without a current context.
bool MakeRenderContextCurrent(TDeviceContext dc, TRenderContext rc);
bool DeleteRenderContext(TRenderContext rc);
bool SwapDeviceBuffers(TDeviceContext dc);
