// The texts a Windows program drew, read from Wine's text trace (WINEDEBUG=trace+text on
// its stderr): how the tests read an information or error box's exact lines under Wine.
#pragma once

#include <string>
#include <vector>

// Every string DrawTextExW was given, decoded from Wine's quoting into UTF-8, in order.
std::vector<std::string> DrawnTexts(const std::string& wineLog);
