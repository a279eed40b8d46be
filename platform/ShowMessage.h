#pragma once

#include <string>

// The information box: the application's title, no icon, one "OK" button.
void ShowMessage(const std::string& text);
