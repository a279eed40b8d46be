/*
 * Reads the running program's path from Linux's /proc link; if that fails, returns the fallback,
 * or an empty string for a null one.
 */
#include "platform/ExecutablePath.h"

#include <filesystem>
#include <system_error>

std::string ExecutablePath(const char* fallback) {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.string();
  return fallback ? fallback : "";
}
