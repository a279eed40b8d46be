// The program's opaque device and rendering contexts as what they are on Windows.
#pragma once

#include <windows.h>

#include "platform/RenderingContext.h"

inline HDC DeviceContextOf(TDeviceContext dc) { return reinterpret_cast<HDC>(dc); }
inline TDeviceContext DeviceContextOf(HDC dc) { return reinterpret_cast<TDeviceContext>(dc); }
inline HGLRC RenderContextOf(TRenderContext rc) { return reinterpret_cast<HGLRC>(rc); }
inline TRenderContext RenderContextOf(HGLRC rc) { return reinterpret_cast<TRenderContext>(rc); }
