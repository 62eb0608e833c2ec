/*
 * Turns a closed loop of waypoints into evenly spaced samples along a spline, then answers two
 * questions: what the road is like at a distance along it, and which point of it lies nearest a
 * position. The constructor's steps depend on each other: resampling sets the spacing and
 * positions that the directions and the cell index are computed from. Heights are filled in
 * afterwards and reach only At and HeightAt, since projection works purely in x and z.
 */
#include "scenes/track/centreline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vehicle/waypoint_circuit.h"

namespace scenes {

using host::Vec2;
using host::Vec3;
namespace math = host::math;

namespace {

// In a Vec2 of this code, y holds the world's z.
Vec3 Flat(Vec2 p) { return {p.x, 0.0f, p.y}; }
Vec2 Xz(const Vec3& p) { return {p.x, p.z}; }

// The spline leg from waypoint k to k + 1, exactly as the circuit evaluates it.
Vec2 SplinePoint(const std::vector<Vec2>& w, size_t k, float t) {
  const size_t n = w.size();
  // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when k is 0.
  const Vec3 p = vehicle::WaypointCircuit::CatmullRom(Flat(w[(k + n - 1) % n]), Flat(w[k]), Flat(w[(k + 1) % n]),
                                                      Flat(w[(k + 2) % n]), t);
  return Xz(p);
}

}  // namespace

// Needs at least one waypoint and a positive step.
Centreline::Centreline(const std::vector<Vec2>& waypoints, float step) {
  // Walk the spline finely, then resample at even arc-length steps.
  std::vector<Vec2> fine;
  std::vector<float> fineDistance;
  float travelled = 0.0f;
  for (size_t k = 0; k < waypoints.size(); ++k) {
    waypointDistances_.push_back(travelled);
    const float chord = glm::distance(waypoints[k], waypoints[(k + 1) % waypoints.size()]);
    // Pieces are about 0.25 long, but never fewer than 16 to a leg: a chord of 10 gives 40. The
    // point at t = 1 is left out because it is the next leg's first point.
    const int parts = std::max(16, static_cast<int>(std::ceil(chord / 0.25f)));
    for (int j = 0; j < parts; ++j) {
      const Vec2 p = SplinePoint(waypoints, k, static_cast<float>(j) / static_cast<float>(parts));
      if (!fine.empty()) travelled += glm::distance(fine.back(), p);
      fine.push_back(p);
      fineDistance.push_back(travelled);
    }
  }
  // Close the loop back onto waypoint 0.
  travelled += glm::distance(fine.back(), fine.front());
  // Repeating the first point at the full length gives samples past the last fine point a segment
  // to be interpolated on.
  fine.push_back(fine.front());
  fineDistance.push_back(travelled);
  length_ = travelled;

  Resample(fine, fineDistance, step);
  SetDirections();
  BuildIndex();
}

void Centreline::Resample(const std::vector<Vec2>& fine, const std::vector<float>& fineDistance, float step) {
  // Rounding to a whole count and recomputing the spacing makes the samples fit the loop exactly:
  // length 100.3 with step 0.5 gives 201 samples about 0.499 apart.
  const int count = std::max(4, static_cast<int>(std::lround(length_ / step)));
  step_ = length_ / static_cast<float>(count);
  samples_.resize(count);
  // The target distance only grows with i, so j moves forward through the fine points and never
  // restarts.
  size_t j = 0;
  for (int i = 0; i < count; ++i) {
    const float d = step_ * static_cast<float>(i);
    while (j + 2 < fine.size() && fineDistance[j + 1] < d) ++j;
    const float span = fineDistance[j + 1] - fineDistance[j];
    // Coincident fine points have no span, and t = 0 avoids dividing by it.
    const float t = span > 0.0f ? std::clamp((d - fineDistance[j]) / span, 0.0f, 1.0f) : 0.0f;
    samples_[i].distance = d;
    samples_[i].position = Flat(fine[j] + (fine[j + 1] - fine[j]) * t);
  }
}

void Centreline::SetDirections() {
  const size_t n = samples_.size();
  for (size_t i = 0; i < n; ++i) {
    // The heading runs from the previous sample to the next, wrapping round the loop, which
    // smooths it across the sample itself.
    Vec3 along = samples_[(i + 1) % n].position - samples_[(i + n - 1) % n].position;
    along.y = 0.0f;
    samples_[i].forward = math::Normalized(along);
    samples_[i].right = math::Cross(math::kUp, samples_[i].forward);
  }
}

void Centreline::BuildIndex() {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const auto& s : samples_) {
    lo = glm::min(lo, Xz(s.position));
    hi = glm::max(hi, Xz(s.position));
  }
  // The margin of one cell keeps every offset below positive, so the casts to int round down as a
  // floor would.
  indexOrigin_ = lo - Vec2(cellSize_);
  cellsX_ = static_cast<int>((hi.x - indexOrigin_.x) / cellSize_) + 2;
  cellsZ_ = static_cast<int>((hi.y - indexOrigin_.y) / cellSize_) + 2;
  cells_.assign(static_cast<size_t>(cellsX_) * cellsZ_, {});
  const int n = static_cast<int>(samples_.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 a = Xz(samples_[i].position);
    const Vec2 b = Xz(samples_[(i + 1) % n].position);
    // A segment is listed in every cell its bounding box touches, so a search may test it more
    // than once, which changes nothing.
    const int x0 = static_cast<int>((std::min(a.x, b.x) - indexOrigin_.x) / cellSize_);
    const int x1 = static_cast<int>((std::max(a.x, b.x) - indexOrigin_.x) / cellSize_);
    const int z0 = static_cast<int>((std::min(a.y, b.y) - indexOrigin_.y) / cellSize_);
    const int z1 = static_cast<int>((std::max(a.y, b.y) - indexOrigin_.y) / cellSize_);
    for (int cz = z0; cz <= z1; ++cz) {
      for (int cx = x0; cx <= x1; ++cx) cells_[static_cast<size_t>(cz) * cellsX_ + cx].push_back(i);
    }
  }
}

CentrelineSample Centreline::At(float distance) const {
  const float d = math::Repeat(distance, length_);
  const size_t n = samples_.size();
  // Rounding can bring d / step_ up to n just before the loop closes; the cap keeps the index on
  // the last sample, whose neighbour is sample 0.
  const size_t i = std::min(static_cast<size_t>(d / step_), n - 1);
  const float t = std::clamp(d / step_ - static_cast<float>(i), 0.0f, 1.0f);
  const CentrelineSample& a = samples_[i];
  const CentrelineSample& b = samples_[(i + 1) % n];
  CentrelineSample out;
  out.distance = d;
  out.position = a.position + (b.position - a.position) * t;
  // A blend of two unit vectors is shorter than one, hence the renormalising.
  out.forward = math::Normalized(a.forward + (b.forward - a.forward) * t);
  out.right = math::Cross(math::kUp, out.forward);
  return out;
}

void Centreline::CheckSegment(int segment, Vec2 point, float& bestSq, RoadProjection& best) const {
  const int n = static_cast<int>(samples_.size());
  const Vec2 a = Xz(samples_[segment].position);
  const Vec2 b = Xz(samples_[(segment + 1) % n].position);
  const Vec2 ab = b - a;
  const float lengthSq = glm::dot(ab, ab);
  // Clamping keeps the foot within the segment, and a segment of no length is measured from its
  // start.
  const float t = lengthSq > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
  const Vec2 foot = a + ab * t;
  const Vec2 away = point - foot;
  const float distanceSq = glm::dot(away, away);
  // On a tie the segment found first stays.
  if (distanceSq >= bestSq) return;
  bestSq = distanceSq;
  const Vec2 right{ab.y, -ab.x};  // the driver's right of a level heading (x, z) is (z, -x)
  const float side = glm::dot(away, right) >= 0.0f ? 1.0f : -1.0f;
  // The fraction is scaled by the arc spacing, not the chord, to agree with At. Repeat brings the
  // end of the last segment back to 0.
  best.distance = math::Repeat(samples_[segment].distance + t * step_, length_);
  best.fromCentre = std::sqrt(distanceSq);
  best.lateral = side * best.fromCentre;
}

void Centreline::CheckCell(int ix, int iz, Vec2 point, float& bestSq, RoadProjection& best) const {
  // Rings reach past the grid's edges, so cells outside it are expected and skipped.
  if (ix < 0 || iz < 0 || ix >= cellsX_ || iz >= cellsZ_) return;
  for (int segment : cells_[static_cast<size_t>(iz) * cellsX_ + ix]) CheckSegment(segment, point, bestSq, best);
}

RoadProjection Centreline::Project(float x, float z, float searchRadius) const {
  const Vec2 point{x, z};
  float bestSq = std::numeric_limits<float>::infinity();
  RoadProjection best;
  // Infinite distances are what the caller gets when no segment is found.
  best.fromCentre = best.lateral = std::numeric_limits<float>::infinity();
  // A point off every map (a body flung to infinity, a NaN) is no distance from the road at all.
  if (!std::isfinite(x) || !std::isfinite(z)) return best;
  // A point far outside the index starts from its nearest edge cell, which keeps the cell
  // numbers in range; the rings still reach every cell.
  const auto cellOf = [this](float coordinate, float origin, int cells) {
    // The clamp comes before the cast because converting an out-of-range value to int is
    // undefined. The results -1 and cells stand for just outside either edge.
    const double cell = std::floor((static_cast<double>(coordinate) - origin) / cellSize_);
    return static_cast<int>(std::clamp(cell, -1.0, static_cast<double>(cells)));
  };
  const int cx = cellOf(x, indexOrigin_.x, cellsX_);
  const int cz = cellOf(z, indexOrigin_.y, cellsZ_);
  // Past this ring every cell of the index has been seen.
  const int lastRing = std::max({cx, cz, cellsX_ - 1 - cx, cellsZ_ - 1 - cz, 0});
  // Search square rings of cells outwards; whatever lies beyond ring r is at least r cells away.
  for (int r = 0; r <= lastRing; ++r) {
    if (r == 0) CheckCell(cx, cz, point, bestSq, best);
    for (int i = -r; i <= r && r > 0; ++i) {
      CheckCell(cx + i, cz - r, point, bestSq, best);
      CheckCell(cx + i, cz + r, point, bestSq, best);
      if (i == -r || i == r) continue;  // corners are done by the rows
      CheckCell(cx - r, cz + i, point, bestSq, best);
      CheckCell(cx + r, cz + i, point, bestSq, best);
    }
    const float reach = static_cast<float>(r) * cellSize_;
    // A best hit within r cells cannot be beaten by a farther ring. The radius only stops the
    // search from widening, so a hit beyond searchRadius can still be returned.
    if (bestSq <= reach * reach || reach > searchRadius) break;
  }
  return best;
}

// Heights pair with samples by index; extra ones are ignored, and samples without one keep their
// height. Directions and the index stay valid because neither depends on y.
void Centreline::SetHeights(const std::vector<float>& heights) {
  for (size_t i = 0; i < samples_.size() && i < heights.size(); ++i) samples_[i].position.y = heights[i];
}

// Blends linearly between the two neighbouring samples.
float Centreline::HeightAt(float distance) const { return At(distance).position.y; }

}  // namespace scenes
