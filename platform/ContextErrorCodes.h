// The numbers of GetLastPlatformError() that mean the same on every backend whose window
// system has no error number of its own for the context steps (X11 with GLX, the web).
// Each backend's ErrorCodes.h adds those of its own window system.
#pragma once

#include <cstdint>

namespace PlatformError {
constexpr uint32_t NoFailure = 0;
constexpr uint32_t NoDeviceContext = 1;   // the window has no client surface (on the web: canvas#client)
constexpr uint32_t NoMatchingConfig = 4;  // no configuration can draw RGBA into a window with OpenGL
constexpr uint32_t BadConfigIndex = 5;    // the configuration number names none
constexpr uint32_t ConfigAlreadySet = 6;  // a window's configuration is applied only once
constexpr uint32_t NoConfigApplied = 7;   // the surface has no configuration yet
constexpr uint32_t NoRenderContext = 8;   // no rendering context was given
}  // namespace PlatformError
