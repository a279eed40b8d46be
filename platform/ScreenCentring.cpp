/*
 * Centres by arithmetic alone: a width of 801 on a 1000-wide screen at x 100 gives 100 + 99 = 199.
 */
#include <algorithm>

#include "platform/Screen.h"

int CentredLeft(const ScreenRect& screen, int width) { return screen.x + std::max((screen.width - width) / 2, 0); }

int CentredTop(const ScreenRect& screen, int height) { return screen.y + std::max((screen.height - height) / 2, 0); }
