#include "platform/ExecutablePath.h"

// A page has no executable file; the program carries its name, as its files are named.
std::string ExecutablePath(const char*) { return "veirosa"; }
