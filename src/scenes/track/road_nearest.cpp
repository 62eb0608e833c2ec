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

// The constant parts of one segment's sums on one row, four lanes wide.
struct RowTerms {
#if defined(__SSE2__)
  __m128 ax, ay, abx, aby, dzAby, lengthSq, heightA, rise;
#endif
  float dz, rise1;
};

RowTerms TermsOn(const Segment& s, float z) {
  RowTerms r;
  r.dz = z - s.a.y;
  r.rise1 = s.heightB - s.heightA;
#if defined(__SSE2__)
  r.ax = _mm_set1_ps(s.a.x);
  r.ay = _mm_set1_ps(s.a.y);
  r.abx = _mm_set1_ps(s.ab.x);
  r.aby = _mm_set1_ps(s.ab.y);
  r.dzAby = _mm_mul_ps(_mm_set1_ps(r.dz), r.aby);
  r.lengthSq = _mm_set1_ps(s.lengthSq);
  r.heightA = _mm_set1_ps(s.heightA);
  r.rise = _mm_set1_ps(r.rise1);
#endif
  return r;
}

#if defined(__SSE2__)
// Four samples take the segment where it lies nearer than what they hold.
inline void TakeIfNearer(const RowTerms& r, __m128 x, __m128 z, __m128& held, __m128& heldHeight) {
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
  const __m128 dot = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(x, r.ax), r.abx), r.dzAby);
  // max(0, v) then min(1, v) keep v's own zero, as std::clamp does.
  const __m128 t = _mm_min_ps(one, _mm_max_ps(zero, _mm_div_ps(dot, r.lengthSq)));
  const __m128 ex = _mm_sub_ps(_mm_add_ps(r.ax, _mm_mul_ps(r.abx, t)), x);
  const __m128 ez = _mm_sub_ps(_mm_add_ps(r.ay, _mm_mul_ps(r.aby, t)), z);
  const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ez, ez)));
  const __m128 nearer = _mm_cmplt_ps(d, held);
  const __m128 h = _mm_add_ps(r.heightA, _mm_mul_ps(r.rise, t));
  held = _mm_min_ps(d, held);  // d where d < held, else held
  heldHeight = _mm_or_ps(_mm_and_ps(nearer, h), _mm_andnot_ps(nearer, heldHeight));
}
#endif

inline void TakeIfNearer(const Segment& s, const RowTerms& r, float x, float z, float& held, float& heldHeight) {
  const float t = std::clamp(((x - s.a.x) * s.ab.x + r.dz * s.ab.y) / s.lengthSq, 0.0f, 1.0f);
  const float ex = s.a.x + s.ab.x * t - x, ez = s.a.y + s.ab.y * t - z;
  const float d = std::sqrt(ex * ex + ez * ez);
  if (d >= held) return;
  held = d;
  heldHeight = s.heightA + r.rise1 * t;
}

// One row of the stamps of `count` consecutive segments (one or two): `width` samples from
// column `x0`, each taking each segment in turn if it lies nearer than what the sample holds. The
// same sums as measuring point by point (glm's dot and distance, written out), four columns at a
// time where the processor has SSE: its division, square root, minimum, maximum and comparison
// give exactly what the single-number ones do. Two segments share the row's loads and stores.
template <int count>
void StampRow(const HeightGrid& ground, int iz, int x0, int width, const Segment* segments, float* __restrict distance,
              float* __restrict height) {
  const float z = ground.PointOf(0, iz).y;
  const float originX = ground.origin().x;
  const float spacing = ground.spacing();
  RowTerms terms[count];
  for (int k = 0; k < count; ++k) terms[k] = TermsOn(segments[k], z);
  int i = 0;
#if defined(__SSE2__)
  const __m128 vOriginX = _mm_set1_ps(originX), vSpacing = _mm_set1_ps(spacing), vZ = _mm_set1_ps(z);
  for (; i + 4 <= width; i += 4) {
    const __m128 column = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x0 + i), _mm_setr_epi32(0, 1, 2, 3)));
    const __m128 x = _mm_add_ps(vOriginX, _mm_mul_ps(column, vSpacing));
    __m128 held = _mm_loadu_ps(distance + i), heldHeight = _mm_loadu_ps(height + i);
    for (int k = 0; k < count; ++k) TakeIfNearer(terms[k], x, vZ, held, heldHeight);
    _mm_storeu_ps(distance + i, held);
    _mm_storeu_ps(height + i, heldHeight);
  }
#endif
  for (; i < width; ++i) {
    const float x = originX + static_cast<float>(x0 + i) * spacing;
    for (int k = 0; k < count; ++k) TakeIfNearer(segments[k], terms[k], x, z, distance[i], height[i]);
  }
}

// How many consecutive segments share a pass over their rows.
constexpr size_t kTogether = 4;

void StampRowOf(int count, const HeightGrid& ground, int iz, int x0, int width, const Segment* segments,
                float* distance, float* height) {
  switch (count) {
    case 4: return StampRow<4>(ground, iz, x0, width, segments, distance, height);
    case 3: return StampRow<3>(ground, iz, x0, width, segments, distance, height);
    case 2: return StampRow<2>(ground, iz, x0, width, segments, distance, height);
    default: return StampRow<1>(ground, iz, x0, width, segments, distance, height);
  }
}

struct StampBox {
  int x0, x1, z0, z1;
};

Segment SegmentOf(const Centreline& line, size_t s, Vec2& a, Vec2& b) {
  const auto& samples = line.samples();
  const host::Vec3& pa = samples[s].position;
  const host::Vec3& pb = samples[(s + 1) % samples.size()].position;
  a = {pa.x, pa.z};
  b = {pb.x, pb.z};
  const Vec2 ab = b - a;
  return {a, ab, std::max(glm::dot(ab, ab), 1e-12f), pa.y, pb.y};
}

StampBox BoxOf(const HeightGrid& ground, Vec2 a, Vec2 b, float reach) {
  const int side = ground.samplesPerSide();
  const float spacing = ground.spacing();
  const Vec2 origin = ground.origin();
  return {std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - reach - origin.x) / spacing))),
          std::min(side - 1, static_cast<int>(std::ceil((std::max(a.x, b.x) + reach - origin.x) / spacing))),
          std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - reach - origin.y) / spacing))),
          std::min(side - 1, static_cast<int>(std::ceil((std::max(a.y, b.y) + reach - origin.y) / spacing)))};
}

}  // namespace

NearestRoad FindNearestRoad(const HeightGrid& ground, const Centreline& line, float reach) {
  const int side = ground.samplesPerSide();
  NearestRoad nearest{std::vector<float>(static_cast<size_t>(side) * side, std::numeric_limits<float>::infinity()),
                      std::vector<float>(static_cast<size_t>(side) * side, 0.0f)};
  const size_t n = line.samples().size();
  // Each centreline segment stamps its neighbourhood; the nearest segment wins. Samples of its
  // box that lie beyond the reach are left out: they can win only where nothing is in reach.
  // Segments go two at a time over the union of their rows: a sample still meets them in order,
  // and a sample beyond one's reach that the other's row brings in cannot be won by it.
  for (size_t s = 0; s < n; s += kTogether) {
    const int count = static_cast<int>(std::min(kTogether, n - s));
    Vec2 a[kTogether], b[kTogether];
    Segment segments[kTogether];
    StampBox box[kTogether];
    int z0 = side, z1 = -1;
    for (int k = 0; k < count; ++k) {
      segments[k] = SegmentOf(line, s + static_cast<size_t>(k), a[k], b[k]);
      box[k] = BoxOf(ground, a[k], b[k], reach);
      z0 = std::min(z0, box[k].z0);
      z1 = std::max(z1, box[k].z1);
    }
    for (int iz = z0; iz <= z1; ++iz) {
      int rowX0 = side, rowX1 = -1;
      for (int k = 0; k < count; ++k) {
        int x0 = box[k].x0, x1 = box[k].x1;
        if (iz < box[k].z0 || iz > box[k].z1 || !RowSpan(ground, iz, a[k], b[k], reach, x0, x1)) continue;
        rowX0 = std::min(rowX0, x0);
        rowX1 = std::max(rowX1, x1);
      }
      if (rowX0 > rowX1) continue;
      const size_t row = static_cast<size_t>(iz) * side + static_cast<size_t>(rowX0);
      StampRowOf(count, ground, iz, rowX0, rowX1 - rowX0 + 1, segments, nearest.distance.data() + row,
                 nearest.height.data() + row);
    }
  }
  return nearest;
}

}  // namespace scenes
