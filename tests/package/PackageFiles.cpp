/*
 * Runs dpkg-deb to query or unpack a Debian package, and turns its text and PNG files into plain
 * values for tests to compare. IsSanitizerBuild chains ControlFields and DependedOnNames, while
 * paths from an ExtractedPackage go to the two readers. Unpacking throws when it fails, but the
 * readers return empty values, so callers have to check for those.
 */
#include "tests/package/PackageFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <png.h>
#include <stdlib.h>

std::string PackagePath() { return VEIROSA_DEB; }

bool HaveProgram(const std::string& program) {
  return RunCommand("command -v " + Quoted(program) + " >/dev/null 2>&1").status == 0;
}

std::vector<std::string> FindingLines(const std::string& text) {
  std::vector<std::string> findings;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    // The length test keeps both tag characters inside the line: with two leading spaces, "  W: x"
    // has its letter at 2 and ": " at 3, so 5 characters are the least that can match.
    if (start != std::string::npos && line.size() >= start + 3 && line.compare(start + 1, 2, ": ") == 0 &&
        std::string("EWIPX").find(line[start]) != std::string::npos)
      findings.push_back(line);
  }
  return findings;
}

std::map<std::string, std::string> ControlFields(const std::string& package) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(RunCommand("dpkg-deb -f " + Quoted(package)).output);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == ' ') continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    // A field with nothing after its colon is kept as an empty string, since substr would throw
    // when given npos.
    fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return fields;
}

std::vector<std::string> DependedOnNames(const std::string& depends) {
  std::vector<std::string> names;
  std::string name;
  bool inName = true;
  // The added comma closes the last name: "libc6 (>= 2.34), a:any | b" gives libc6, a and b.
  for (const char c : depends + ",") {
    if (c == ',' || c == '|') {
      if (!name.empty()) names.push_back(name);
      name.clear();
      inName = true;
    } else if (c == ' ' || c == '(' || c == ':') {
      // A space before a name has begun, as after a comma, must not end it.
      if (!name.empty()) inName = false;  // a version or an architecture follows
    } else if (inName) {
      name += c;
    }
  }
  return names;
}

bool IsSanitizerBuild(const std::string& package) {
  const auto fields = ControlFields(package);
  const auto depends = fields.find("Depends");
  if (depends == fields.end()) return false;
  // Compares prefixes only, so a name with a version number attached, such as libasan8, matches
  // too.
  for (const std::string& name : DependedOnNames(depends->second))
    if (name.rfind("libasan", 0) == 0 || name.rfind("libubsan", 0) == 0) return true;
  return false;
}

ExtractedPackage::ExtractedPackage(const std::string& package) {
  std::string folder = (std::filesystem::temp_directory_path() / "veirosa-deb-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so `folder` holds the real path only
  // after this call.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create a temporary folder");
  root_ = folder;
  if (RunCommand("dpkg-deb -x " + Quoted(package) + " " + Quoted(root_)).status != 0)
    throw std::runtime_error("dpkg-deb cannot unpack " + package);
}

ExtractedPackage::~ExtractedPackage() {
  // With an error code remove_all reports failure instead of throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

const ExtractedPackage& UnpackedPackage() {
  static const ExtractedPackage package(PackagePath());
  return package;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

RgbaImage ReadPngRgba(const std::string& path) {
  RgbaImage image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  // Set between the two reads: PNG_IMAGE_SIZE depends on the format, and the second read converts
  // to it.
  png.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return image;
  // The size is filled in only after a complete read, so a damaged file also leaves 0 x 0.
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba = std::move(pixels);
  return image;
}
