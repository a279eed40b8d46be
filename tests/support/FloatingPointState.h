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

// True for the x87 control word the 32-bit Windows program sets: 133F hex (all six
// exceptions masked, 64-bit precision, rounding to nearest, affine infinity) with the
// reserved bit 6 as the processor keeps it. Real processors read that bit back as one
// (137F); QEMU's software emulation keeps it as loaded (133F).
constexpr bool IsWin32ProgramControlWord(std::uint16_t word) {
  constexpr std::uint16_t kReservedBit6 = 0x0040;
  return (word & ~kReservedBit6) == 0x133F;
}

// The registers of thread `tid`, or why they could not be read.
std::variant<FloatingPointControl, std::string> ReadFloatingPointControl(pid_t tid);
