#include "platform/ExecutablePath.h"

#include <algorithm>

#include <windows.h>

#include "platform/win32/TextConversion.h"

std::string ExecutablePath(const char* fallback) {
  // Long paths do not fit MAX_PATH; the system says so by filling the whole buffer.
  constexpr size_t kLongestPath = 32768;
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(std::min(path.size() * 2, kLongestPath))) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) break;
    if (length < path.size()) {
      path.resize(length);
      return Utf8FromUtf16(path);
    }
    if (path.size() == kLongestPath) break;
  }
  return fallback ? fallback : "";
}
