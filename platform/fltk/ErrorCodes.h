// What the numbers of GetLastPlatformError() mean on X11: GLX has no error number of
// its own for these failures, so the context steps name them here.
#pragma once

#include <cstdint>

#include "platform/ContextErrorCodes.h"

namespace PlatformError {
constexpr uint32_t NoGlxExtension = 2;    // the X server does not offer GLX
constexpr uint32_t GlxTooOld = 3;         // GLX older than 1.3 (no framebuffer configurations)
constexpr uint32_t GlxRefused = 9;        // GLX refused without an X protocol error
constexpr uint32_t NoVisual = 10;         // the configuration has no X visual
constexpr uint32_t XProtocolBase = 1000;  // 1000 + the X error code of the failing request
}  // namespace PlatformError
