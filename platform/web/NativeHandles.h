// The program's opaque device and rendering contexts as what they are on the web.
#pragma once

#include "platform/RenderingContext.h"
#include "platform/web/gl/GlContext.h"

// The drawing area's side: the configuration set on it (1, WebGL's one, or 0 before).
struct DeviceContextHandle {
  int config = 0;
};

struct RenderContextHandle {
  GlContext gl;
};
