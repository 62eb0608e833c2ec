#include "host/math/angle_below.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace host::math {
namespace {

// Floats in -1..1 in their order as whole numbers (the bits of a positive float rise with it;
// a negative one's are mirrored below zero).
int64_t Rank(float v) {
  int32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits >= 0 ? bits : -static_cast<int64_t>(bits & 0x7fffffff);
}

float FromRank(int64_t rank) {
  const int32_t bits = rank >= 0 ? static_cast<int32_t>(rank) : static_cast<int32_t>(-rank) | INT32_MIN;
  float v = 0.0f;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

}  // namespace

bool AngleBelow::CosineBelow(float cosine) const { return std::acos(cosine) * kRad2Deg < degrees_; }

AngleBelow::AngleBelow(float degrees) : degrees_(degrees), lowestCosine_(2.0f) {
  if (!CosineBelow(1.0f)) return;
  if (CosineBelow(-1.0f)) {
    lowestCosine_ = -1.0f;
    return;
  }
  // Below the limit at `high`, not at `low`.
  int64_t low = Rank(-1.0f);
  int64_t high = Rank(1.0f);
  while (high - low > 1) {
    const int64_t middle = low + (high - low) / 2;
    (CosineBelow(FromRank(middle)) ? high : low) = middle;
  }
  lowestCosine_ = FromRank(high);
}

bool AngleBelow::operator()(const Vec3& from, const Vec3& to) const {
  float cosine = 1.0f;
  if (!AngleCosine(from, to, cosine)) return 0.0f < degrees_;  // as Angle(): 0 for short vectors
  return cosine >= lowestCosine_;
}

}  // namespace host::math
