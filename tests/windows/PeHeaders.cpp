/*
 * Runs objdump on a Windows file and picks single fields out of its text, so one dump can answer
 * several HeaderField calls.
 */
#include "tests/windows/PeHeaders.h"

#include <sstream>

CommandResult PrivateHeaders(const WindowsBuild& build, const std::string& file) {
  return RunCommand(Quoted(Tool(build.objdump.c_str(), "binutils-mingw-w64")) + " -p " + Quoted(file) + " 2>&1");
}

std::string HeaderField(const std::string& headers, const std::string& field) {
  std::istringstream lines(headers);
  for (std::string line; std::getline(lines, line);) {
    // The label has to open the line; the first such line decides.
    if (line.rfind(field, 0) != 0) continue;
    std::istringstream words(line.substr(field.size()));
    std::string value;
    words >> value;
    return value;
  }
  return "";
}
