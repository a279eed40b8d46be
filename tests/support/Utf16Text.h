// UTF-16 text, as Windows programs and Wine's traces hold it, turned into UTF-8.
#pragma once

#include <string>

// Surrogate pairs become one four-byte character.
std::string Utf8FromUtf16(const std::u16string& text);
