// The texts a Windows program drew, read from Wine's text traces (WINEDEBUG=trace+text,
// and trace+richedit for rich edit controls, on its stderr): how the tests read an
// information or error box's exact lines, or an installer's pages, under Wine.
#pragma once

#include <string>
#include <vector>

// Every string DrawTextExW was given, decoded from Wine's quoting into UTF-8, in order.
std::vector<std::string> DrawnTexts(const std::string& wineLog);
// Only the strings DrawTextExW drew, not those it measured (DT_CALCRECT): a window lays out
// its texts before it shows.
std::vector<std::string> PaintedTexts(const std::string& wineLog);
// Every paragraph a rich edit control laid out (trace+richedit), in order; a paragraph
// laid out again comes again.
std::vector<std::string> RichEditParagraphs(const std::string& wineLog);
