// The codes the context steps leave for GetLastPlatformError() on the web
// (documented in README.md).
#pragma once

#include <cstdint>

namespace WebError {
constexpr uint32_t kNoDrawingArea = 1;       // the page has no drawing area (canvas#client)
constexpr uint32_t kNoWebGl = 2;             // the browser has no WebGL
constexpr uint32_t kWebGlRefused = 3;        // the browser refused a WebGL context (switched off or blocked)
constexpr uint32_t kNoMatchingConfig = 4;    // the request is no RGBA window drawing with OpenGL
constexpr uint32_t kUnknownConfig = 5;       // the configuration number names none (WebGL has one: 1)
constexpr uint32_t kOtherConfig = 6;         // the drawing area already has another configuration
constexpr uint32_t kNoConfigYet = 7;         // no configuration has been applied to the drawing area yet
constexpr uint32_t kNoRenderContext = 8;     // no rendering context was given
constexpr uint32_t kContextLost = 9;         // the WebGL context was lost
constexpr uint32_t kNoDrawingProgram = 10;   // WebGL could not build the program that draws
}  // namespace WebError
