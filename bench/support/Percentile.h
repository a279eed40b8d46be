// The nearest-rank percentile of a set of timings: the value that `fraction` of them reach
// (1.0 gives the largest).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
