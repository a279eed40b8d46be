// The program's own start-up up to its main form, for the benchmarks that measure the real
// main window on Linux and under Wine.
#pragma once

#include <string>

#include "platform/Application.h"

// What app/main.cpp does once the application object exists: floating point, the display,
// then Form1. "" when Form1 exists with its OpenGL context, else what failed.
std::string CreateMainFormWithContext(TApplication& application);
