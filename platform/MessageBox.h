// A modal box with a text and one "OK" button, centred on the screen. Enter, Esc and the
// button close it. While it is open the other windows take no input but are still painted.
#pragma once

#include <string>

enum class MessageBoxIcon { Plain, Error };

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon);

// The text as the box draws it: the program breaks lines with a carriage return alone.
std::string MessageBoxDisplayText(const std::string& text);
