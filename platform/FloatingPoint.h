#pragma once

// Masks every floating-point exception of the calling thread, so that a division by
// zero gives an infinity and an invalid operation a NaN instead of a trap.
void MaskFloatingPointExceptions();

// True when no floating-point exception of the calling thread can trap.
bool FloatingPointExceptionsMasked();
