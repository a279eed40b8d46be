// The floating-point control registers of another process's thread, read with ptrace
// (the thread is stopped for the moment of reading and then left to run on).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <sys/types.h>

struct FloatingPointControl {
  std::uint16_t x87ControlWord = 0;
  std::uint32_t mxcsr = 0;
};

// The registers of thread `tid`, or why they could not be read.
std::variant<FloatingPointControl, std::string> ReadFloatingPointControl(pid_t tid);
