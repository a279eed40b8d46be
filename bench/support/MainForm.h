// The program's own start-up up to its main form, for the benchmarks that measure the real
// main window on Linux and under Wine.
#pragma once

#include <string>

#include "platform/Application.h"

// The program's start-up (StartProgram) on the default display. "" when Form1 exists with
// its OpenGL context, else what failed.
std::string CreateMainFormWithContext(TApplication& application);
