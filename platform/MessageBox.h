// A modal box with a text and one "OK" button, centred on the screen. Enter, Esc and the
// button close it. While it is open the other windows take no input but are still painted.
#pragma once

#include <string>

enum class MessageBoxIcon { Plain, Error };

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon);

// The information box: the application's title, no icon, one "OK" button.
void ShowMessage(const std::string& text);
