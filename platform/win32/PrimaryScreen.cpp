/*
 * Takes the primary monitor's full size, taskbar included, from the origin.
 */
#include "platform/Screen.h"

#include <windows.h>

ScreenRect PrimaryScreen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
