#pragma once

// The whole screen (not the window manager's work area) that windows are centred on.
struct ScreenRect {
  int x, y, width, height;
};

ScreenRect PrimaryScreen();

// Where a window of the given size stands centred on the screen: half the difference,
// truncated, and never left of or above the screen.
int CentredLeft(const ScreenRect& screen, int width);
int CentredTop(const ScreenRect& screen, int height);
