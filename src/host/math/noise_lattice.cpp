#include "host/math/noise_lattice.h"

#include <algorithm>
#include <cmath>

// The library's tables and gradient, compiled here so the lattice walks the very same noise.
// Its entry points are renamed so they cannot clash with the shared library's.
#define stb_perlin_noise3 lattice_stb_perlin_noise3
#define stb_perlin_noise3_seed lattice_stb_perlin_noise3_seed
#define stb_perlin_ridge_noise3 lattice_stb_perlin_ridge_noise3
#define stb_perlin_fbm_noise3 lattice_stb_perlin_fbm_noise3
#define stb_perlin_turbulence_noise3 lattice_stb_perlin_turbulence_noise3
#define stb_perlin_noise3_wrap_nonpow2 lattice_stb_perlin_noise3_wrap_nonpow2
#define stb_perlin_noise3_internal lattice_stb_perlin_noise3_internal
#define STB_PERLIN_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#endif
#include <stb/stb_perlin.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace host::math {
namespace {

// One coordinate's share of a lattice cell: the cell's lower corner (wrapped to the tables' 256),
// the offset inside the cell and its eased weight.
struct Axis {
  int corner0;
  int corner1;
  float offset;
  float weight;
};

Axis AxisOf(float coordinate) {
  const int cell = stb__perlin_fastfloor(coordinate);
  const float offset = coordinate - static_cast<float>(cell);
  return {cell & 255, (cell + 1) & 255, offset, stb__perlin_ease(offset)};
}

// The library's noise at z = 0: the far z corners are weighted by ease(0) = 0 and drop out, so
// only the near ones are evaluated. The values match but for the sign of an exact zero, which
// the shift into 0..1 below erases.
float NoiseAt(const Axis& x, const Axis& y) {
  const int r0 = stb__perlin_randtab[x.corner0];
  const int r1 = stb__perlin_randtab[x.corner1];
  const float n00 = stb__perlin_grad(stb__perlin_randtab_grad_idx[stb__perlin_randtab[r0 + y.corner0]], x.offset,
                                     y.offset, 0.0f);
  const float n01 = stb__perlin_grad(stb__perlin_randtab_grad_idx[stb__perlin_randtab[r0 + y.corner1]], x.offset,
                                     y.offset - 1, 0.0f);
  const float n10 = stb__perlin_grad(stb__perlin_randtab_grad_idx[stb__perlin_randtab[r1 + y.corner0]],
                                     x.offset - 1, y.offset, 0.0f);
  const float n11 = stb__perlin_grad(stb__perlin_randtab_grad_idx[stb__perlin_randtab[r1 + y.corner1]],
                                     x.offset - 1, y.offset - 1, 0.0f);
  const float n0 = stb__perlin_lerp(n00, n01, y.weight);
  const float n1 = stb__perlin_lerp(n10, n11, y.weight);
  return stb__perlin_lerp(n0, n1, x.weight);
}

}  // namespace

std::vector<float> PerlinNoiseLattice(std::span<const float> xs, std::span<const float> ys) {
  std::vector<Axis> columns;
  columns.reserve(xs.size());
  for (float x : xs) columns.push_back(AxisOf(x));
  std::vector<float> out;
  out.reserve(xs.size() * ys.size());
  for (float y : ys) {
    const Axis row = AxisOf(y);
    // The same shift into 0..1 as PerlinNoise.
    for (const Axis& column : columns) out.push_back(std::clamp(0.5f + 0.5f * NoiseAt(column, row), 0.0f, 1.0f));
  }
  return out;
}

}  // namespace host::math
