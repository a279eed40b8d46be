// What the build's icon tools share: how they stop, and how they write their one file.
#pragma once

#include <string>

// Prints "TOOL: WHAT" on stderr and ends the tool with exit code 1.
[[noreturn]] void FailIconTool(const char* tool, const std::string& what);

// Writes `bytes` as the whole file `path`, or fails the tool. What was written of a file
// that failed is removed: the next build would take a half file as up to date.
void WriteIconFile(const char* tool, const std::string& path, const std::string& bytes);
