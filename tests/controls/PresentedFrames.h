// The frames the program presents, seen where they reach the window system: this test
// binary's glXSwapBuffers stands in front of libGL's and notes the view angles of each.
#pragma once

#include <vector>

#include "controls/ViewAngles.h"

// The view angles at every frame presented since the last ForgetPresentedFrames().
const std::vector<TViewAngles>& PresentedFrames();
void ForgetPresentedFrames();
