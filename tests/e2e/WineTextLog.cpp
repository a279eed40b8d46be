#include "tests/e2e/WineTextLog.h"

#include <cctype>
#include <cstdlib>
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

constexpr unsigned long kCalcRect = 0x400;  // DT_CALCRECT: measures, draws nothing

// DrawTextExW's flags, the last word of its trace line: "L"text", -1, [(0,0)-(308,0)] 00000c50".
unsigned long DrawFlags(const std::string& line) {
  const size_t word = line.find_last_of(' ');
  return word == std::string::npos ? 0 : std::strtoul(line.c_str() + word + 1, nullptr, 16);
}

// The quoted string after `call` on each line of the trace that has one and that `keep`
// accepts.
template <class Keep>
std::vector<std::string> TracedStrings(const std::string& wineLog, const std::string& call, Keep keep) {
  std::vector<std::string> texts;
  std::istringstream lines(wineLog);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t found = line.find(call);
    if (found == std::string::npos || !keep(line)) continue;
    const size_t quote = line.find("L\"", found + call.size());
    if (quote == std::string::npos) continue;
    size_t at = quote + 2;
    texts.push_back(Unquoted(line, at));
  }
  return texts;
}

}  // namespace

std::vector<std::string> DrawnTexts(const std::string& wineLog) {
  return TracedStrings(wineLog, ":trace:text:DrawTextExW ", [](const std::string&) { return true; });
}

std::vector<std::string> PaintedTexts(const std::string& wineLog) {
  return TracedStrings(wineLog, ":trace:text:DrawTextExW ",
                       [](const std::string& line) { return (DrawFlags(line) & kCalcRect) == 0; });
}

std::vector<std::string> RichEditParagraphs(const std::string& wineLog) {
  return TracedStrings(wineLog, ":trace:richedit:itemize_para ", [](const std::string&) { return true; });
}
