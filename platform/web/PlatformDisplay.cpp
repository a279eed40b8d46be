#include "platform/Display.h"

// The page is the display: there is nothing to open.
bool OpenPlatformDisplay(std::string&, const char*) { return true; }
