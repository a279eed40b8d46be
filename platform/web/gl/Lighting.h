// The colour of one vertex under the fixed-function lighting equation of OpenGL 1.1:
// light 0, front material, infinite viewer, one-sided, no colour material.
#pragma once

#include "platform/web/gl/GlContext.h"

void LitVertexColor(const LightingState& lighting, const float eyeNormal[3], const Vector4& eyePosition,
                    float color[4]);
