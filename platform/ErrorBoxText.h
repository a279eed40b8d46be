#pragma once

#include <string>

// The text an error box shows for an exception's message: a full stop is appended
// when the message is not empty and its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);
