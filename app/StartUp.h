// The program's start-up once its command line is read: what app/main.cpp does before it
// runs the event loop, shared with the benchmarks and the in-process tests.
#pragma once

#include <string>

#include "platform/Application.h"

// Masks floating-point exceptions, opens the display (`display` names one, null the
// default) and creates Form1 in `application`; a context that cannot be made has shown
// its error box by then and left Form1->GLReady false. False, with `problem` set, when
// there is no display.
bool StartProgram(TApplication& application, const char* display, std::string& problem);
