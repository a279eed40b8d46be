// What both minimal logo windows (FLTK and GLX, Win32 and WGL) draw and how they turn the
// logo: the program's frame and keys, without the program around them.
#pragma once

// Clears to white, turns the logo by the view angles and draws it; the caller swaps.
void DrawMinimalLogoFrame();
// X, Y, Z (either case) turn the logo by one step, Esc turns it back; true when `key` was
// one of them.
bool TurnMinimalLogo(int key);
