// The program's connection to the window system.
#pragma once

#include <string>

// Opens it; `name` picks one display where the system has several (X11), null the
// default. On failure returns false and sets `problem` to a one-line explanation.
bool OpenPlatformDisplay(std::string& problem, const char* name = nullptr);
