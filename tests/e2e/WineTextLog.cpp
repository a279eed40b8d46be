#include "tests/e2e/WineTextLog.h"

#include <cctype>
#include <sstream>

namespace {

void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Wine quotes a wide string as L"..." with \r, \n, \t, \", \\ and other characters outside
// printable ASCII as four hex digits after a backslash (some versions put an x before them).
std::string Unquoted(const std::string& quoted, size_t& at) {
  std::string text;
  while (at < quoted.size() && quoted[at] != '"') {
    const char c = quoted[at++];
    if (c != '\\' || at >= quoted.size()) {
      text += c;
      continue;
    }
    const char escape = quoted[at++];
    switch (escape) {
      case 'r': text += '\r'; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      default: {
        size_t digits = at - 1;
        if (escape == 'x' || escape == 'u') digits = at;
        if (digits + 4 <= quoted.size() && IsHex(quoted[digits]) && IsHex(quoted[digits + 1]) &&
            IsHex(quoted[digits + 2]) && IsHex(quoted[digits + 3])) {
          AppendUtf8(text, static_cast<unsigned>(std::stoul(quoted.substr(digits, 4), nullptr, 16)));
          at = digits + 4;
        } else {
          text += escape;
        }
      }
    }
  }
  return text;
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
