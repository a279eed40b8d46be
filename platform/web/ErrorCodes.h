// What the numbers of GetLastPlatformError() mean on the web; platform/web/js/webgl.js
// returns them too, as the program hands them over when it attaches the page
// (platform/web/PageContract.h).
#pragma once

#include <cstdint>

#include "platform/ContextErrorCodes.h"

namespace PlatformError {
constexpr uint32_t NoWebGl = 2;            // the browser has no WebGL
constexpr uint32_t WebGlRefused = 3;       // the browser refused a WebGL context (switched off or blocked)
constexpr uint32_t ContextLost = 9;        // the WebGL context was lost
constexpr uint32_t NoDrawingProgram = 10;  // WebGL could not build the program that draws
}  // namespace PlatformError
