#pragma once

#include "platform/RenderingContext.h"

// What the main window asks of its framebuffer: RGBA colour of 24 bits, a 32-bit depth
// buffer, double buffering, drawing into the window with OpenGL; nothing else.
FramebufferRequest LogoFramebufferRequest();
