#include "platform/FloatingPoint.h"

#include <cfenv>

void MaskFloatingPointExceptions() {
  // x87 and SSE both start masked on this platform; this keeps them so against
  // anything that unmasked them before us.
  fedisableexcept(FE_ALL_EXCEPT);
}

bool FloatingPointExceptionsMasked() { return fegetexcept() == 0; }
