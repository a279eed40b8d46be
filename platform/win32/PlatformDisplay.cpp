#include "platform/Display.h"

// Windows has no display connection to open: every process talks to its desktop.
bool OpenPlatformDisplay(std::string&, const char*) { return true; }
