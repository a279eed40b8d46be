#include "platform/FloatingPoint.h"

// WebAssembly's floating point never traps.
void MaskFloatingPointExceptions() {}

bool FloatingPointExceptionsMasked() { return true; }
