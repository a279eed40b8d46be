// The headers of a Windows program or installer, read with MinGW-w64's objdump.
#pragma once

#include <string>

#include "tests/support/WindowsBuilds.h"

// `objdump -p` of `file` with the objdump of `build`'s architecture.
CommandResult PrivateHeaders(const WindowsBuild& build, const std::string& file);

// The value after `field` on its line of `objdump -p`, up to the first blank; "" when the
// field is missing.
std::string HeaderField(const std::string& headers, const std::string& field);
