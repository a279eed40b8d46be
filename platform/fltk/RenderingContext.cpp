// The four context steps on GLX: choosing a framebuffer configuration, applying it to
// the window's client surface, creating a context and making it current; the numbers a
// failing step leaves for GetLastPlatformError().
#include "platform/RenderingContext.h"

#include <cstdlib>
#include <tuple>

#include "platform/ContextErrorCodes.h"
#include "platform/PlatformError.h"
#include "platform/fltk/FormNative.h"
#include "platform/fltk/XDisplay.h"

// What the numbers of GetLastPlatformError() mean on X11 beyond those every backend
// shares (platform/ContextErrorCodes.h): GLX has no error number of its own for these
// failures, so the context steps name them here.
namespace PlatformError {
constexpr uint32_t NoGlxExtension = 2;    // the X server does not offer GLX
constexpr uint32_t GlxTooOld = 3;         // GLX older than 1.3 (no framebuffer configurations)
constexpr uint32_t GlxRefused = 9;        // GLX refused without an X protocol error
constexpr uint32_t NoVisual = 10;         // the configuration has no X visual
constexpr uint32_t XProtocolBase = 1000;  // 1000 + the X error code of the failing request
}  // namespace PlatformError

namespace {

thread_local uint32_t lastError = 0;

// Lets a failing step record its code and return in one statement. The false becomes 0 where a
// step returns a number; CreateRenderContext adds a null after a comma.
bool Fail(uint32_t code) {
  SetLastPlatformError(code);
  return false;
}

int Attribute(Display* dpy, GLXFBConfig config, int attribute) {
  int value = 0;
  glXGetFBConfigAttrib(dpy, config, attribute, &value);
  return value;
}

// How far a configuration is from the request; smaller is closer.
using Distance = std::tuple<int, int, int, int, int>;

// Tuples compare from left to right, so a caveat outweighs any colour difference, and colour
// outweighs depth. For 24 depth bits asked, depths 16 and 32 both have a gap of 8, but the 16 is
// marked shallow and loses. Unrequested alpha, stencil, accumulation and samples only break ties.
Distance DistanceFrom(Display* dpy, GLXFBConfig config, const FramebufferRequest& request) {
  const int slow = Attribute(dpy, config, GLX_CONFIG_CAVEAT) != GLX_NONE;
  const int colour = Attribute(dpy, config, GLX_RED_SIZE) + Attribute(dpy, config, GLX_GREEN_SIZE) +
                     Attribute(dpy, config, GLX_BLUE_SIZE);
  const int depth = Attribute(dpy, config, GLX_DEPTH_SIZE);
  // At least the depth asked for if there is one, else as deep as there is.
  const int shallow = depth < request.depthBits;
  const int depthGap = shallow ? request.depthBits - depth : depth - request.depthBits;
  const int extras = Attribute(dpy, config, GLX_ALPHA_SIZE) + Attribute(dpy, config, GLX_STENCIL_SIZE) +
                     Attribute(dpy, config, GLX_ACCUM_RED_SIZE) + Attribute(dpy, config, GLX_SAMPLES);
  return {slow, std::abs(colour - request.colorBits), shallow, depthGap, extras};
}

// The caller frees the array with XFree. The configuration handles in it stay usable afterwards,
// as they belong to the display.
GLXFBConfig* AllConfigs(Display* dpy, int& count) {
  count = 0;
  return glXGetFBConfigs(dpy, DefaultScreen(dpy), &count);
}

}  // namespace

uint32_t GetLastPlatformError() { return lastError; }
void SetLastPlatformError(uint32_t code) { lastError = code; }

// The handle is the address of the surface inside the form, so it is valid only while the form
// lives and needs no release. It is non-null even before a configuration is applied.
TDeviceContext GetDeviceContext(TForm& form) { return DeviceContextOf(&form.Platform().Surface()); }

int ChooseFramebufferConfig(TDeviceContext dc, const FramebufferRequest& request) {
  Display* dpy = PlatformDisplay();
  if (!dc || !dpy) return Fail(PlatformError::NoDeviceContext);
  int errorBase = 0, eventBase = 0, major = 0, minor = 0;
  if (!glXQueryExtension(dpy, &errorBase, &eventBase)) return Fail(PlatformError::NoGlxExtension);
  // Framebuffer configurations came with GLX 1.3, so the calls below need at least that version.
  if (!glXQueryVersion(dpy, &major, &minor) || major < 1 || (major == 1 && minor < 3))
    return Fail(PlatformError::GlxTooOld);

  // The server narrows the hundreds of configurations to the usable ones in one request
  // (X-renderable ones have a visual); asking each one's attributes singly costs a round
  // through libglvnd every time.
  const int required[] = {GLX_X_RENDERABLE, True,
                          GLX_DRAWABLE_TYPE, request.drawToWindow ? GLX_WINDOW_BIT : 0,
                          GLX_RENDER_TYPE, request.rgba ? GLX_RGBA_BIT : 0,
                          GLX_DOUBLEBUFFER, request.doubleBuffer ? True : static_cast<int>(GLX_DONT_CARE),
                          None};
  // The list names no colour or depth sizes: these only rank the candidates below and never rule
  // one out.
  int usableCount = 0;
  GLXFBConfig* usable = glXChooseFBConfig(dpy, DefaultScreen(dpy), required, &usableCount);
  GLXFBConfig chosen = nullptr;
  Distance bestDistance{};
  for (int i = 0; i < usableCount; ++i) {
    const Distance distance = DistanceFrom(dpy, usable[i], request);
    // The first candidate is taken unconditionally, because the all-zero starting distance would
    // beat nearly every real one. Among equals the earliest in GLX's order stays.
    if (!chosen || distance < bestDistance) {
      chosen = usable[i];
      bestDistance = distance;
    }
  }
  if (usable) XFree(usable);

  // The number handed out counts in the display's full list, as SetFramebufferConfig reads it.
  int count = 0;
  GLXFBConfig* configs = AllConfigs(dpy, count);
  int best = 0;
  // Looks the chosen handle up in the full list: a match at index 4 is handed out as 5, which
  // leaves 0 free to mean failure. With nothing chosen the loop does not run.
  for (int i = 0; chosen && i < count; ++i) {
    if (configs[i] == chosen) {
      best = i + 1;
      break;
    }
  }
  if (configs) XFree(configs);
  if (best == 0) return Fail(PlatformError::NoMatchingConfig);
  // Only this step resets the code on success. The others leave an older code in place, so read it
  // only after a failed step.
  SetLastPlatformError(PlatformError::NoFailure);
  return best;
}

// The request is not consulted here; the number alone decides. It must come from
// ChooseFramebufferConfig on the same display, since it is an index into that display's list.
bool SetFramebufferConfig(TDeviceContext dc, int config, const FramebufferRequest&) {
  ClientSurface* surface = SurfaceOf(dc);
  Display* dpy = PlatformDisplay();
  if (!dc || !dpy) return Fail(PlatformError::NoDeviceContext);
  int count = 0;
  GLXFBConfig* configs = AllConfigs(dpy, count);
  // This also covers a null list: its count is 0, so no number passes and the indexing below has
  // an array.
  if (config < 1 || config > count) {
    if (configs) XFree(configs);
    return Fail(PlatformError::BadConfigIndex);
  }
  const GLXFBConfig chosen = configs[config - 1];
  XFree(configs);
  // An X window's visual is fixed at creation, so a second, different configuration is refused,
  // while repeating the same one succeeds without creating anything.
  if (surface->HasConfig()) return surface->Config() == chosen ? true : Fail(PlatformError::ConfigAlreadySet);
  // 255 is Create's own mark for a missing visual; other values are X error codes, so BadMatch (8)
  // is reported as 1008.
  if (const unsigned char error = surface->Create(chosen))
    return Fail(error == 255 ? PlatformError::NoVisual : PlatformError::XProtocolBase + error);
  return true;
}

TRenderContext CreateRenderContext(TDeviceContext dc) {
  ClientSurface* surface = SurfaceOf(dc);
  Display* dpy = PlatformDisplay();
  if (!dc || !dpy) return Fail(PlatformError::NoDeviceContext), nullptr;
  if (!surface->HasConfig()) return Fail(PlatformError::NoConfigApplied), nullptr;
  XErrorTrap trap;
  // The null means that the context shares no objects with another, and True asks for direct
  // rendering.
  GLXContext context = glXCreateNewContext(dpy, surface->Config(), GLX_RGBA_TYPE, nullptr, True);
  // GLX can return a context although the server refused the request, so the X error is checked
  // first and such a context is destroyed.
  if (const unsigned char error = trap.Sync()) {
    if (context) glXDestroyContext(dpy, context);
    return Fail(PlatformError::XProtocolBase + error), nullptr;
  }
  if (!context) return Fail(PlatformError::GlxRefused), nullptr;
  return RenderContextOf(context);
}

bool MakeRenderContextCurrent(TDeviceContext dc, TRenderContext rc) {
  ClientSurface* surface = SurfaceOf(dc);
  Display* dpy = PlatformDisplay();
  if (!dpy) return Fail(PlatformError::NoDeviceContext);
  XErrorTrap trap;
  bool made = false;
  // Releasing the current context needs no device context, so dc is checked only in the other
  // branch.
  if (!rc) {
    made = glXMakeCurrent(dpy, None, nullptr);
  } else {
    if (!dc) return Fail(PlatformError::NoDeviceContext);
    if (!surface->HasConfig()) return Fail(PlatformError::NoConfigApplied);
    made = glXMakeCurrent(dpy, surface->XWindow(), GlxContextOf(rc));
  }
  // An X error takes precedence over the call's own result, as it gives the more specific code;
  // GlxRefused is left for a refusal without one.
  if (const unsigned char error = trap.Sync()) return Fail(PlatformError::XProtocolBase + error);
  return made ? true : Fail(PlatformError::GlxRefused);
}

// GLX puts off the destruction of a context that is still current until it is released, so call
// MakeRenderContextCurrent with a null context first to have it freed at once.
bool DeleteRenderContext(TRenderContext rc) {
  Display* dpy = PlatformDisplay();
  if (!rc || !dpy) return Fail(PlatformError::NoRenderContext);
  XErrorTrap trap;
  glXDestroyContext(dpy, GlxContextOf(rc));
  if (const unsigned char error = trap.Sync()) return Fail(PlatformError::XProtocolBase + error);
  return true;
}

bool SwapDeviceBuffers(TDeviceContext dc) {
  ClientSurface* surface = SurfaceOf(dc);
  Display* dpy = PlatformDisplay();
  // A surface without a configuration has no X window to present, and is reported with the same
  // code as a missing device context.
  if (!dc || !dpy || !surface->HasConfig()) return Fail(PlatformError::NoDeviceContext);
  // True means only that the swap was issued: unlike the steps above, this one does not wait for
  // the server's answer, which would cost a round trip per frame.
  glXSwapBuffers(dpy, surface->XWindow());
  return true;
}
