#pragma once
// Perlin noise over a whole lattice of points at once: the value at (xs[i], ys[j]) is exactly
// PerlinNoise(xs[i], ys[j]), to the last bit, but what depends on one coordinate alone is worked
// out once per column and once per row, and only the four corners of the plane z = 0 are looked
// at. The terrain's hills read hundreds of thousands of points on such a lattice.

#include <span>
#include <vector>

namespace host::math {

// Row-major: out[j * xs.size() + i] = PerlinNoise(xs[i], ys[j]).
std::vector<float> PerlinNoiseLattice(std::span<const float> xs, std::span<const float> ys);

}  // namespace host::math
