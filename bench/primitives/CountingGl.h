// A cheap sink for the GL entry points the solids call: each call is counted and
// its arguments stored, so the benchmark measures the solids' own work, not a
// driver's. It can also capture a call sequence once, for replaying it later.
#pragma once

#include <cstddef>
#include <vector>

namespace counting_gl {

enum class Op { kBegin, kEnd, kVertex, kTranslatef, kTranslated };

struct CapturedCall {
  Op op;
  unsigned mode;   // glBegin
  double x, y, z;  // vertex or translation, exactly as passed
};

// Captures every call until StopCapture, besides counting it.
void StartCapture(std::vector<CapturedCall>* into);
void StopCapture();

std::size_t CallCount();

}  // namespace counting_gl
