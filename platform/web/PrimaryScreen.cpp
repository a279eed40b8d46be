#include "platform/Screen.h"

#include "platform/web/PageCalls.h"

// The browser's viewport, where the panel is centred.
ScreenRect PrimaryScreen() { return {0, 0, veirosa_page_viewport_width(), veirosa_page_viewport_height()}; }
