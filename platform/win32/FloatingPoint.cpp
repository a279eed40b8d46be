#include "platform/FloatingPoint.h"

#include <float.h>

void MaskFloatingPointExceptions() {
#if defined(_M_IX86) || defined(__i386__)
  // The whole x87 control word, 133F hex: every exception masked, 64-bit precision,
  // rounding to nearest, affine infinity.
  _control87(_MCW_EM | _PC_64 | _RC_NEAR | _IC_AFFINE, _MCW_EM | _MCW_PC | _MCW_RC | _MCW_IC);
#else
  // Precision and infinity control are x87 matters the 64-bit run time does not let us set.
  _control87(_MCW_EM, _MCW_EM);
#endif
}

bool FloatingPointExceptionsMasked() { return (_control87(0, 0) & _MCW_EM) == _MCW_EM; }
