/*
 * Maps stb noise into 0..1 and draws uniform numbers from the engine a Random holds, so results
 * depend on the order of the draws.
 */
#include "host/math/noise.h"

#include <algorithm>

#include <stb/stb_perlin.h>

namespace host::math {

float PerlinNoise(float x, float y) {
  // stb's noise lies in about -1..1; shift it into 0..1 and keep it there.
  const float raw = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
  return std::clamp(0.5f + 0.5f * raw, 0.0f, 1.0f);
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + Value() * (maxInclusive - minInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns before drawing and leaves the engine where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

Random& Random::Shared() {
  static Random shared{1};
  return shared;
}

}  // namespace host::math
