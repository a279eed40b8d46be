#include "platform/FloatingPoint.h"

#include <float.h>

void MaskFloatingPointExceptions() {
#if defined(_M_IX86) || defined(__i386__)
  // Every exception masked, 64-bit precision, rounding to nearest, affine infinity, for
  // the x87 unit and (where the run time has it) SSE.
  _control87(_MCW_EM | _PC_64 | _RC_NEAR | _IC_AFFINE, _MCW_EM | _MCW_PC | _MCW_RC | _MCW_IC);
  // The whole word is loaded too, so that it is 133F hex whatever the run time keeps of
  // the bits it does not set. Real processors read the reserved bit 6 back as set
  // (137F); emulators may keep it as loaded.
#if defined(__GNUC__)
  const unsigned short word = 0x133F;
  __asm__ volatile("fldcw %0" : : "m"(word));
#endif
#else
  // Precision and infinity control are x87 matters the 64-bit run time does not let us set.
  _control87(_MCW_EM, _MCW_EM);
#endif
}

bool FloatingPointExceptionsMasked() { return (_control87(0, 0) & _MCW_EM) == _MCW_EM; }
