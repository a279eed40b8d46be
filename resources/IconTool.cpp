/*
 * Error exit and whole-file output for the icon tools.
 */
#include "resources/IconTool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void FailIconTool(const char* tool, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", tool, what.c_str());
  std::exit(1);
}

void WriteIconFile(const char* tool, const std::string& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) FailIconTool(tool, "cannot create " + path + ": " + std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; buffered bytes may
  // fail only here, as on a full disk.
  if (std::fclose(out) != 0 || !written) {
    std::remove(path.c_str());
    FailIconTool(tool, "cannot write " + path);
  }
}
