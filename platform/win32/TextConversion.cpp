/*
 * Converts in two passes: the first system call, given no buffer, returns the length needed, and
 * the second fills a string of exactly that size.
 */
#include "platform/win32/TextConversion.h"

#include <windows.h>

std::wstring Utf16FromUtf8(const std::string& text) {
  // The system call fails on a source length of 0, so empty text returns before it.
  if (text.empty()) return std::wstring();
  // With an explicit size no terminator is counted or written, and embedded nulls are converted
  // like other characters.
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromUtf16(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

size_t Utf8CharacterLength(const char* text, size_t available) {
  if (available == 0) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: 0xC3 gives 2 and 0xE2 gives 3, while 0x80 to 0xBF only
  // continue a character and give 0.
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > available) return 0;
  // The system knows overlong forms, surrogates and stray continuation bytes.
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, static_cast<int>(length), nullptr, 0) > 0 ? length
                                                                                                            : 0;
}
