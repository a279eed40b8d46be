#pragma once

#include <string>

// The path of the running executable, or `fallback` when the system does not say.
std::string ExecutablePath(const char* fallback);
