// The program's strings are UTF-8; the W functions of Windows take and give UTF-16.
#pragma once

#include <string>

std::wstring Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::wstring& text);

// The length of the UTF-8 character that starts `text`, or 0 when no valid one starts there.
size_t Utf8CharacterLength(const char* text, size_t available);
