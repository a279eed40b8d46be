// The window class every form is created from.
#pragma once

#include <windows.h>

// Registers the class on first use and returns its name: redrawn whole on resizing, one
// device context of its own for OpenGL, a white background, the program's icon.
const wchar_t* FormWindowClass();

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
