#pragma once

// Sets the fixed scene state once the window's context is current: the creation-time
// volume on the model-view matrix, light 0, the front material and the depth test.
void SetupScene();
