#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A failed context step: its text directly followed by the window system's error code
// in decimal, as an unsigned number ("wglCreateContext failed2000").
std::string ContextFailureText(const std::string& step, uint32_t code);

[[noreturn]] void FailContextStep(const std::string& step);
