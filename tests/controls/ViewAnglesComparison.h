// View angles compared exactly (they are whole multiples of 5, held exactly) and printed
// readably in test failures.
#pragma once

#include <ostream>

#include "controls/ViewAngles.h"

inline bool operator==(const TViewAngles& a, const TViewAngles& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }
inline bool operator!=(const TViewAngles& a, const TViewAngles& b) { return !(a == b); }

inline void PrintTo(const TViewAngles& angles, std::ostream* out) {
  *out << "(" << angles.X << ", " << angles.Y << ", " << angles.Z << ")";
}
