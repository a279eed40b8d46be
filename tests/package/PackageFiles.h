// Reading the Debian package and what it installs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/ShellCommand.h"

// The package built by the test fixture.
std::string PackagePath();

// Whether the shell finds `program`; the tests that need a Debian tool skip without it.
bool HaveProgram(const std::string& program);
// The lines of `text` that start with one of lintian's and appstreamcli's finding tags
// (E:, W:, I:, P:, X:, after any indentation).
std::vector<std::string> FindingLines(const std::string& text);

// "Key: value" fields of the package's control file; continuation lines are dropped.
std::map<std::string, std::string> ControlFields(const std::string& package);
// The package names a Depends field asks for, every alternative included, without versions.
std::vector<std::string> DependedOnNames(const std::string& depends);
// Whether the package holds a sanitizer build (it then depends on the sanitizer run
// time): a build for finding faults, not one to ship, so Debian's checks do not apply.
bool IsSanitizerBuild(const std::string& package);

// The package unpacked into a fresh temporary folder that goes with the object.
class ExtractedPackage {
public:
  explicit ExtractedPackage(const std::string& package);
  ~ExtractedPackage();
  ExtractedPackage(const ExtractedPackage&) = delete;
  ExtractedPackage& operator=(const ExtractedPackage&) = delete;

  // The path of an installed file, e.g. File("usr/bin/veirosa").
  std::string File(const std::string& installedPath) const { return root_ + "/" + installedPath; }

private:
  std::string root_;
};

// One unpacked copy of the package for the whole test binary, made on first use and
// removed at exit.
const ExtractedPackage& UnpackedPackage();

std::string ReadFileText(const std::string& path);

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // top row first

  const unsigned char* At(int x, int y) const { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
};
// Reads any PNG as 8-bit RGBA; an empty image when the file is no PNG.
RgbaImage ReadPngRgba(const std::string& path);
