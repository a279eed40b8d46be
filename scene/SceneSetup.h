#pragma once

// The creation-time volume SetupScene puts on the model-view matrix (left, right, bottom,
// top, near, far): the light's position is given through it.
constexpr double kSetupVolume[6] = {-100, 100, -100, 100, -150, 150};

// Sets the fixed scene state once the window's context is current: the creation-time
// volume on the model-view matrix, light 0, the front material and the depth test.
void SetupScene();
