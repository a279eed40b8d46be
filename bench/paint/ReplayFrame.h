// The bounds a frame of the main window is measured against.
#pragma once

#include "platform/RenderingContext.h"

// What any frame of this picture must do at least: one clear of colour and depth, the
// view rotation, the logo's vertices sent in immediate mode from the prebuilt array, and
// the swap.
void DrawReplayFrame(TDeviceContext deviceContext);

// For analysis only, not a bound: the replay with every face cut into triangles and
// all of them sent in one batch, which immediate mode with a polygon per face rules out.
void DrawBatchedFrame(TDeviceContext deviceContext);

// The floor under every frame at a given size: the clear and the swap, nothing drawn.
void DrawEmptyFrame(TDeviceContext deviceContext);
