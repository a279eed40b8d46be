#pragma once

#include <string>

// The title that boxes carry: the file name without folder, cut at its first ".",
// every character after the first in lower case ("/opt/DEMO.V2.EXE" gives "Demo").
std::string ApplicationTitleFromPath(const std::string& path);
