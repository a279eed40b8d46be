#pragma once

// The viewport and the orthographic volume for a window of the given outer size
// (ProjectionBoundsFor), on the projection matrix; leaves the model-view matrix current
// and set to the identity, which ends the creation-time volume for good.
void SetViewportProjection(int width, int height);
