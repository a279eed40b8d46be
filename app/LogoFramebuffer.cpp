/*
 * Builds the request that FormCreate uses twice, to choose a framebuffer config and to set it.
 */
#include "app/LogoFramebuffer.h"

FramebufferRequest LogoFramebufferRequest() {
  FramebufferRequest request{};
  request.drawToWindow = true;
  request.supportOpenGL = true;
  request.doubleBuffer = true;
  request.rgba = true;
  request.colorBits = 24;
  request.depthBits = 32;
  return request;
}
