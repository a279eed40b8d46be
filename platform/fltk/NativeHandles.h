// The program's opaque device and rendering contexts as what they are on X11.
#pragma once

#include <GL/glx.h>

#include "platform/RenderingContext.h"
#include "platform/fltk/ClientSurface.h"

inline ClientSurface* SurfaceOf(TDeviceContext dc) { return reinterpret_cast<ClientSurface*>(dc); }
inline TDeviceContext DeviceContextOf(ClientSurface* surface) { return reinterpret_cast<TDeviceContext>(surface); }
inline GLXContext GlxContextOf(TRenderContext rc) { return reinterpret_cast<GLXContext>(rc); }
inline TRenderContext RenderContextOf(GLXContext context) { return reinterpret_cast<TRenderContext>(context); }
