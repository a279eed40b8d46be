#include "tests/e2e/WineTextLog.h"

#include <cctype>
#include <sstream>

#include "tests/support/Utf16Text.h"

namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Wine quotes a wide string as L"..." with \r, \n, \t, \", \\ and other characters outside
// printable ASCII as four hex digits after a backslash (some versions put an x before them).
std::string Unquoted(const std::string& quoted, size_t& at) {
  std::u16string text;
  while (at < quoted.size() && quoted[at] != '"') {
    const char c = quoted[at++];
    if (c != '\\' || at >= quoted.size()) {
      text += static_cast<char16_t>(static_cast<unsigned char>(c));
      continue;
    }
    const char escape = quoted[at++];
    switch (escape) {
      case 'r': text += u'\r'; break;
      case 'n': text += u'\n'; break;
      case 't': text += u'\t'; break;
      default: {
        size_t digits = at - 1;
        if (escape == 'x' || escape == 'u') digits = at;
        if (digits + 4 <= quoted.size() && IsHex(quoted[digits]) && IsHex(quoted[digits + 1]) &&
            IsHex(quoted[digits + 2]) && IsHex(quoted[digits + 3])) {
          text += static_cast<char16_t>(std::stoul(quoted.substr(digits, 4), nullptr, 16));
          at = digits + 4;
        } else {
          text += static_cast<char16_t>(static_cast<unsigned char>(escape));
        }
      }
    }
  }
  return Utf8FromUtf16(text);
}

}  // namespace

std::vector<std::string> DrawnTexts(const std::string& wineLog) {
  static const std::string kCall = ":trace:text:DrawTextExW L\"";
  std::vector<std::string> texts;
  std::istringstream lines(wineLog);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t found = line.find(kCall);
    if (found == std::string::npos) continue;
    size_t at = found + kCall.size();
    texts.push_back(Unquoted(line, at));
  }
  return texts;
}
