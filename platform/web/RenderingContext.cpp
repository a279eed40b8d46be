// The four context steps on WebGL: choosing asks the browser for the drawing area's
// context, setting records the one configuration, creating builds the program that
// draws, making current points the GL calls at it (and builds that program again on a
// context the browser took away and gave back).
#include "platform/RenderingContext.h"

#include "platform/PlatformError.h"
#include "platform/web/ErrorCodes.h"
#include "platform/web/FormNative.h"
#include "platform/web/gl/WebGlCalls.h"

namespace {

constexpr int kWebGlConfig = 1;
uint32_t lastError = 0;  // the page runs the program on one thread

template <class T>
T Failed(uint32_t code, T result) {
  SetLastPlatformError(code);
  return result;
}

}  // namespace

uint32_t GetLastPlatformError() { return lastError; }
void SetLastPlatformError(uint32_t code) { lastError = code; }

TDeviceContext GetDeviceContext(TForm& form) { return &form.Platform().Surface(); }

int ChooseFramebufferConfig(TDeviceContext dc, const FramebufferRequest& request) {
  if (!dc) return Failed(PlatformError::NoDeviceContext, 0);
  if (!request.drawToWindow || !request.supportOpenGL || !request.rgba)
    return Failed(PlatformError::NoMatchingConfig, 0);
  if (const int code = veirosa_webgl_choose(request.depthBits > 0)) return Failed(static_cast<uint32_t>(code), 0);
  return kWebGlConfig;
}

bool SetFramebufferConfig(TDeviceContext dc, int config, const FramebufferRequest&) {
  if (!dc) return Failed(PlatformError::NoDeviceContext, false);
  if (config != kWebGlConfig) return Failed(PlatformError::BadConfigIndex, false);
  if (dc->config != 0 && dc->config != config) return Failed(PlatformError::ConfigAlreadySet, false);
  dc->config = config;
  return true;
}

TRenderContext CreateRenderContext(TDeviceContext dc) {
  if (!dc) return Failed<TRenderContext>(PlatformError::NoDeviceContext, nullptr);
  if (dc->config == 0) return Failed<TRenderContext>(PlatformError::NoConfigApplied, nullptr);
  if (const int code = veirosa_webgl_prepare()) return Failed<TRenderContext>(static_cast<uint32_t>(code), nullptr);
  return new RenderContextHandle;
}

bool MakeRenderContextCurrent(TDeviceContext dc, TRenderContext rc) {
  if (!rc) {
    SetCurrentGlContext(nullptr);
    return true;
  }
  if (!dc) return Failed(PlatformError::NoDeviceContext, false);
  if (dc->config == 0) return Failed(PlatformError::NoConfigApplied, false);
  if (const int code = veirosa_webgl_ready()) return Failed(static_cast<uint32_t>(code), false);
  SetCurrentGlContext(&rc->gl);
  return true;
}

bool DeleteRenderContext(TRenderContext rc) {
  if (!rc) return Failed(PlatformError::NoRenderContext, false);
  if (CurrentGlContext() == &rc->gl) SetCurrentGlContext(nullptr);
  delete rc;
  veirosa_webgl_release();
  return true;
}

bool SwapDeviceBuffers(TDeviceContext dc) {
  if (!dc) return Failed(PlatformError::NoDeviceContext, false);
  // The browser shows the drawing buffer when the handler returns; what is left is drawn now.
  if (GlContext* gl = CurrentGlContext()) gl->Flush();
  return true;
}
