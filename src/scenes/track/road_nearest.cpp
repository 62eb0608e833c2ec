#include "scenes/track/road_nearest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace scenes {

using host::Vec2;

namespace {

// Slack on the "too far to matter" test, far above the rounding of metre-scale distances.
constexpr float kSlack = 0.01f;

// The columns of grid row `iz` that can lie within `reach` of the segment a-b: none when the row
// passes farther than that from the segment's z span, else the segment's x span widened by the
// reach that is left after the row's distance.
bool RowSpan(const HeightGrid& ground, int iz, Vec2 a, Vec2 b, float reach, int& x0, int& x1) {
  const float z = ground.PointOf(0, iz).y;
  const float dz = std::max({0.0f, std::min(a.y, b.y) - z, z - std::max(a.y, b.y)});
  const float limit = reach + kSlack;
  if (dz > limit) return false;
  const float halfWidth = std::sqrt(limit * limit - dz * dz) + kSlack;
  // Multiplying by the inverse spacing may round the column a hair differently from dividing;
  // the slack above is far wider, so no sample within the reach is lost either way.
  const float perSample = 1.0f / ground.spacing();
  const float originX = ground.origin().x;
  x0 = std::max(x0, static_cast<int>(std::floor((std::min(a.x, b.x) - halfWidth - originX) * perSample)));
  x1 = std::min(x1, static_cast<int>(std::ceil((std::max(a.x, b.x) + halfWidth - originX) * perSample)));
  return x0 <= x1;
}

// A centreline segment from a to a + ab, its road heights at both ends.
struct Segment {
  Vec2 a, ab;
  float lengthSq;
  float heightA, heightB;
};

// One row of one segment's stamp: `count` samples from column `x0`, each taking the segment if
// it lies nearer than what the sample holds. The same sums as measuring point by point (glm's dot
// and distance, written out), four columns at a time where the processor has SSE: its division,
// square root, minimum, maximum and comparison give exactly what the single-number ones do.
void StampRow(const HeightGrid& ground, int iz, int x0, int count, const Segment& s, float* __restrict distance,
              float* __restrict height) {
  const float z = ground.PointOf(0, iz).y;
  const float originX = ground.origin().x;
  const float spacing = ground.spacing();
  const float dz = z - s.a.y;
  const float rise = s.heightB - s.heightA;
  int i = 0;
#if defined(__SSE2__)
  const __m128 vOriginX = _mm_set1_ps(originX), vSpacing = _mm_set1_ps(spacing);
  const __m128 vAx = _mm_set1_ps(s.a.x), vAy = _mm_set1_ps(s.a.y);
  const __m128 vAbx = _mm_set1_ps(s.ab.x), vAby = _mm_set1_ps(s.ab.y);
  const __m128 vZ = _mm_set1_ps(z), vDzAby = _mm_mul_ps(_mm_set1_ps(dz), vAby), vLengthSq = _mm_set1_ps(s.lengthSq);
  const __m128 vHeightA = _mm_set1_ps(s.heightA), vRise = _mm_set1_ps(rise);
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
  for (; i + 4 <= count; i += 4) {
    const __m128 column = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x0 + i), _mm_setr_epi32(0, 1, 2, 3)));
    const __m128 x = _mm_add_ps(vOriginX, _mm_mul_ps(column, vSpacing));
    const __m128 dot = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(x, vAx), vAbx), vDzAby);
    // max(0, v) then min(1, v) keep v's own zero, as std::clamp does.
    const __m128 t = _mm_min_ps(one, _mm_max_ps(zero, _mm_div_ps(dot, vLengthSq)));
    const __m128 ex = _mm_sub_ps(_mm_add_ps(vAx, _mm_mul_ps(vAbx, t)), x);
    const __m128 ez = _mm_sub_ps(_mm_add_ps(vAy, _mm_mul_ps(vAby, t)), vZ);
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ez, ez)));
    const __m128 held = _mm_loadu_ps(distance + i);
    const __m128 nearer = _mm_cmplt_ps(d, held);
    const __m128 h = _mm_add_ps(vHeightA, _mm_mul_ps(vRise, t));
    _mm_storeu_ps(distance + i, _mm_min_ps(d, held));  // d where d < held, else held
    _mm_storeu_ps(height + i, _mm_or_ps(_mm_and_ps(nearer, h), _mm_andnot_ps(nearer, _mm_loadu_ps(height + i))));
  }
#endif
  for (; i < count; ++i) {
    const float x = originX + static_cast<float>(x0 + i) * spacing;
    const float t = std::clamp(((x - s.a.x) * s.ab.x + dz * s.ab.y) / s.lengthSq, 0.0f, 1.0f);
    const float ex = s.a.x + s.ab.x * t - x, ez = s.a.y + s.ab.y * t - z;
    const float d = std::sqrt(ex * ex + ez * ez);
    if (d >= distance[i]) continue;
    distance[i] = d;
    height[i] = s.heightA + rise * t;
  }
}

}  // namespace

NearestRoad FindNearestRoad(const HeightGrid& ground, const Centreline& line, float reach) {
  const int side = ground.samplesPerSide();
  NearestRoad nearest{std::vector<float>(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
                      std::vector<float>(static_cast<size_t>(side) * side, 0.0f)};
  const auto& samples = line.samples();
  const size_t n = samples.size();
  const float spacing = ground.spacing();
  const Vec2 origin = ground.origin();
  // Each centreline segment stamps its neighbourhood; the nearest segment wins. Samples of its
  // box that lie beyond the reach are left out: they can win only where nothing is in reach.
  for (size_t s = 0; s < n; ++s) {
    const host::Vec3& pa = samples[s].position;
    const host::Vec3& pb = samples[(s + 1) % n].position;
    const Vec2 a{pa.x, pa.z}, b{pb.x, pb.z}, ab = b - a;
    const float lengthSq = std::max(glm::dot(ab, ab), 1e-12f);
    const int x0 = std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - reach - origin.x) / spacing)));
    const int x1 = std::min(side - 1, static_cast<int>(std::ceil((std::max(a.x, b.x) + reach - origin.x) / spacing)));
    const int z0 = std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - reach - origin.y) / spacing)));
    const int z1 = std::min(side - 1, static_cast<int>(std::ceil((std::max(a.y, b.y) + reach - origin.y) / spacing)));
    const Segment segment{a, ab, lengthSq, pa.y, pb.y};
    for (int iz = z0; iz <= z1; ++iz) {
      int rowX0 = x0, rowX1 = x1;
      if (!RowSpan(ground, iz, a, b, reach, rowX0, rowX1)) continue;
      const size_t row = static_cast<size_t>(iz) * side + static_cast<size_t>(rowX0);
      StampRow(ground, iz, rowX0, rowX1 - rowX0 + 1, segment, nearest.distance.data() + row, nearest.height.data() + row);
    }
  }
  return nearest;
}

}  // namespace scenes
