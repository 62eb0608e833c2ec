#pragma once
// The nearest-rank percentile: of values sorted from low to high, the smallest one with at least
// `fraction` of all values at or below it (0.99 of 200 frames is the 198th). Frame statistics
// and the frame benchmarks read their percentiles this one way.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace host {

// `sorted` must not be empty; a fraction at or below 0 reads the lowest value, 1 the highest.
template <class T>
T NearestRank(std::span<const T> sorted, double fraction) {
  const auto rank = static_cast<size_t>(std::max(0.0, std::ceil(fraction * static_cast<double>(sorted.size()))));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace host
