// The Windows builds this Linux build checks, one per architecture, and running the tools
// that read them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ShellCommand.h"

struct WindowsBuild {
  std::string name;          // "win32" or "win64": the preset, and the packages' suffix
  std::string objdump;       // MinGW-w64 objdump for the architecture
  std::string peMagic;       // "010b" (PE32) or "020b" (PE32+) in the optional header
  std::string programFiles;  // where a 64-bit Windows puts the architecture's programs

  std::string Folder() const;     // build-win32 or build-win64
  std::string Program() const;    // the built veirosa.exe
  // A console program of tests/windows/probe built beside it, e.g. "veirosa_main_window_probe".
  std::string Probe(const std::string& probe) const;
  std::string Zip() const;        // packages/veirosa-VERSION-win64.zip
  std::string Installer() const;  // packages/veirosa-VERSION-win64.exe
};

// gtest names the build by its name.
void PrintTo(const WindowsBuild& build, std::ostream* out);

const WindowsBuild& Win32Build();
const WindowsBuild& Win64Build();
// For gtest's parameter names.
std::string BuildName(const WindowsBuild& build);

// Why the build cannot be checked (its program or packages are missing), or "".
std::string MissingFiles(const WindowsBuild& build);

// A tool found when this build was configured, or a message that names its package.
std::string Tool(const char* found, const char* package);

// `text` with its ASCII letters in lower case: Windows compares file, DLL and registry
// names so.
std::string Lowered(std::string text);

std::vector<unsigned char> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
