/*
 * Narrows a double to float; NaN and infinities stay non-finite.
 */
#include "tests/primitives/CallSequence.h"

namespace call_sequence {

float ToSingle(double value) { return static_cast<float>(value); }

}  // namespace call_sequence
