// What the numbers of GetLastPlatformError() mean on X11: GLX has no error number of
// its own for these failures, so the context steps name them here.
#pragma once

#include <cstdint>

namespace PlatformError {
constexpr uint32_t NoFailure = 0;
constexpr uint32_t NoDeviceContext = 1;      // the window has no client surface
constexpr uint32_t NoGlxExtension = 2;       // the X server does not offer GLX
constexpr uint32_t GlxTooOld = 3;            // GLX older than 1.3 (no framebuffer configurations)
constexpr uint32_t NoMatchingConfig = 4;     // no configuration can draw RGBA into a window with OpenGL
constexpr uint32_t BadConfigIndex = 5;       // the index names no configuration of the display
constexpr uint32_t ConfigAlreadySet = 6;     // a window's configuration is applied only once
constexpr uint32_t NoConfigApplied = 7;      // the surface has no configuration yet
constexpr uint32_t NoRenderContext = 8;      // no rendering context was given
constexpr uint32_t GlxRefused = 9;           // GLX refused without an X protocol error
constexpr uint32_t NoVisual = 10;            // the configuration has no X visual
constexpr uint32_t XProtocolBase = 1000;     // 1000 + the X error code of the failing request
}  // namespace PlatformError
