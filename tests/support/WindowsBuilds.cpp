/*
 * Holds the two Windows builds as constant records and derives the paths of their programs and
 * packages from the build's name and from macros set at compile time. MissingFiles looks for the
 * main ones on disk and puts the first gap into words. The other helpers check tool paths, read
 * files and fold case.
 */
#include "tests/support/WindowsBuilds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string WindowsBuild::Folder() const { return std::string(VEIROSA_WINDOWS_ARTIFACTS_DIR) + "/build-" + name; }
std::string WindowsBuild::Program() const { return Folder() + "/app/veirosa.exe"; }
std::string WindowsBuild::Probe(const std::string& probe) const {
  return Folder() + "/tests/windows/probe/" + probe + ".exe";
}
std::string WindowsBuild::Zip() const {
  // VEIROSA_VERSION has to be a string literal, since the compiler joins it to its neighbours.
  return Folder() + "/packages/veirosa-" VEIROSA_VERSION "-" + name + ".zip";
}
std::string WindowsBuild::Installer() const {
  return Folder() + "/packages/veirosa-" VEIROSA_VERSION "-" + name + ".exe";
}

const WindowsBuild& Win32Build() {
  static const WindowsBuild build{"win32", VEIROSA_I686_OBJDUMP, "010b", "C:\\Program Files (x86)"};
  return build;
}
const WindowsBuild& Win64Build() {
  static const WindowsBuild build{"win64", VEIROSA_X86_64_OBJDUMP, "020b", "C:\\Program Files"};
  return build;
}
std::string BuildName(const WindowsBuild& build) { return build.name; }
void PrintTo(const WindowsBuild& build, std::ostream* out) { *out << build.name; }

std::string MissingFiles(const WindowsBuild& build) {
  for (const std::string& path : {build.Program(), build.Zip(), build.Installer()})
    if (!FileExists(path)) return path + " is missing: build it with scripts/build-windows";
  return "";
}

std::string Tool(const char* found, const char* package) {
  std::string path = found;
  // CMake stores a value ending in NOTFOUND for a program it did not find; it surfaces here, when
  // the tool is asked for.
  if (path.empty() || path.find("NOTFOUND") != std::string::npos)
    throw std::runtime_error(std::string("a tool of the Debian package ") + package +
                             " is missing; install it and configure again");
  return path;
}

std::string Lowered(std::string text) {
  // The unsigned char matters: tolower is undefined for negative values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  // A path that cannot be examined counts as missing instead of throwing.
  return std::filesystem::exists(path, ignored);
}
