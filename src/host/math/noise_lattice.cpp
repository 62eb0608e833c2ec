#include "host/math/noise_lattice.h"

#include <algorithm>
#include <array>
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

// A corner's gradient as the library's gradient function uses it: its x and y, and its z times
// the plane's z = 0 (a zero whose sign the library's sum carries).
struct Gradient {
  float x, y, zAtPlane;
};

// The library's twelve gradients, read back through its own function: each component is -1, 0
// or 1, so a unit input returns it exactly.
const std::array<Gradient, 12>& Gradients() {
  static const std::array<Gradient, 12> table = [] {
    std::array<Gradient, 12> t{};
    for (int i = 0; i < 12; ++i) {
      const float z = stb__perlin_grad(i, 0.0f, 0.0f, 1.0f);
      t[static_cast<size_t>(i)] = {stb__perlin_grad(i, 1.0f, 0.0f, 0.0f), stb__perlin_grad(i, 0.0f, 1.0f, 0.0f), z * 0.0f};
    }
    return t;
  }();
  return table;
}

const Gradient& CornerGradient(int xHash, int yCorner) {
  return Gradients()[stb__perlin_randtab_grad_idx[stb__perlin_randtab[xHash + yCorner]]];
}

// What a row of lattice points needs per column: the offsets in the cell and the x weight, and the
// four corners' gradients, which change only when the row moves into the next row of cells.
class RowOfCells {
 public:
  explicit RowOfCells(std::span<const float> xs) : columns_(xs.size()) {
    for (auto* v : {&offset_, &offsetLess1_, &weight_}) v->resize(columns_);
    for (auto& corner : corners_) {
      for (auto* v : {&corner.x, &corner.y, &corner.zAtPlane}) v->resize(columns_);
    }
    hash0_.resize(columns_);
    hash1_.resize(columns_);
    for (size_t i = 0; i < columns_; ++i) {
      const Axis axis = AxisOf(xs[i]);
      offset_[i] = axis.offset;
      offsetLess1_[i] = axis.offset - 1;
      weight_[i] = axis.weight;
      hash0_[i] = stb__perlin_randtab[axis.corner0];
      hash1_[i] = stb__perlin_randtab[axis.corner1];
    }
  }

  // Noise at (xs[i], y) for every column into out, shifted into 0..1 as PerlinNoise does.
  void Evaluate(float y, float* __restrict out) {
    const Axis row = AxisOf(y);
    if (row.corner0 != cornerY_) FetchCorners(row);
    const float v = row.weight, y0 = row.offset, y1 = row.offset - 1;
    const Corner &c00 = corners_[0], &c01 = corners_[1], &c10 = corners_[2], &c11 = corners_[3];
    for (size_t i = 0; i < columns_; ++i) {
      // The library's gradient sums, (gx * x + gy * y) + gz * 0, and its lerps, a + (b - a) * t.
      const float x0 = offset_[i], x1 = offsetLess1_[i];
      const float n00 = c00.x[i] * x0 + c00.y[i] * y0 + c00.zAtPlane[i];
      const float n01 = c01.x[i] * x0 + c01.y[i] * y1 + c01.zAtPlane[i];
      const float n10 = c10.x[i] * x1 + c10.y[i] * y0 + c10.zAtPlane[i];
      const float n11 = c11.x[i] * x1 + c11.y[i] * y1 + c11.zAtPlane[i];
      const float n0 = n00 + (n01 - n00) * v;
      const float n1 = n10 + (n11 - n10) * v;
      const float noise = n0 + (n1 - n0) * weight_[i];
      out[i] = std::min(std::max(0.5f + 0.5f * noise, 0.0f), 1.0f);  // clamp to 0..1
    }
  }

 private:
  struct Corner {
    std::vector<float> x, y, zAtPlane;
  };

  void FetchCorners(const Axis& row) {
    cornerY_ = row.corner0;
    for (size_t i = 0; i < columns_; ++i) {
      const Gradient* g[4] = {&CornerGradient(hash0_[i], row.corner0), &CornerGradient(hash0_[i], row.corner1),
                              &CornerGradient(hash1_[i], row.corner0), &CornerGradient(hash1_[i], row.corner1)};
      for (size_t c = 0; c < 4; ++c) {
        corners_[c].x[i] = g[c]->x;
        corners_[c].y[i] = g[c]->y;
        corners_[c].zAtPlane[i] = g[c]->zAtPlane;
      }
    }
  }

  size_t columns_;
  std::vector<float> offset_, offsetLess1_, weight_;
  std::vector<int> hash0_, hash1_;
  std::array<Corner, 4> corners_;  // (x0, y0), (x0, y1), (x1, y0), (x1, y1)
  int cornerY_ = -1;
};

}  // namespace

// At z = 0 the library's far z corners are weighted by ease(0) = 0 and drop out, so only the
// near ones are evaluated. The values match but for the sign of an exact zero, which the shift
// into 0..1 erases.
std::vector<float> PerlinNoiseLattice(std::span<const float> xs, std::span<const float> ys) {
  std::vector<float> out(xs.size() * ys.size());
  RowOfCells cells(xs);
  for (size_t j = 0; j < ys.size(); ++j) cells.Evaluate(ys[j], out.data() + j * xs.size());
  return out;
}

}  // namespace host::math
