// The program's connection to the window system.
#pragma once

#include <string>

// Opens it; `name` picks one display where the system has several (X11), null the
// default. On failure returns false and sets `problem` to a one-line explanation. Once
// open, it stays the process's one connection: a later call keeps it and returns true.
bool OpenPlatformDisplay(std::string& problem, const char* name = nullptr);
