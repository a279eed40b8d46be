/*
 * Makes a title from a path by taking the file name up to its first dot and lowering all but its
 * first character, so C:\Apps\DEMO.v2.exe gives Demo.
 */
#include "platform/ApplicationTitle.h"

#include <algorithm>

#include <windows.h>

#include "platform/win32/TextConversion.h"

namespace {

std::string LowerCase(const std::string& character) {
  std::wstring wide = Utf16FromUtf8(character);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Utf8FromUtf16(wide);
}

}  // namespace

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  // Without a dot, find returns npos and min keeps the whole name.
  name.resize(std::min(name.find('.'), name.size()));

  // Lower whole characters, and keep bytes that are no UTF-8 as they are.
  std::string title;
  for (size_t at = 0; at < name.size();) {
    const size_t length = Utf8CharacterLength(name.data() + at, name.size() - at);
    if (length == 0) {
      title += name[at++];
      continue;
    }
    const std::string character = name.substr(at, length);
    // The first character keeps its case; it is not raised, so demo stays demo.
    title += at == 0 ? character : LowerCase(character);
    at += length;
  }
  return title;
}
