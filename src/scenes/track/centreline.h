#pragma once
// The middle line of the road: the closed Catmull-Rom curve through the route's waypoints (the
// same curve the computer drivers' circuit follows), resampled at even steps of arc length.
// Heights are filled in once the road's profile is known.

#include <limits>
#include <vector>

#include "host/math/math.h"

namespace scenes {

struct CentrelineSample {
  float distance = 0;             ///< metres along the road from waypoint 0
  host::Vec3 position{0, 0, 0};   ///< on the road surface once heights are set
  host::Vec3 forward{0, 0, 1};    ///< level unit vector in the driving direction
  host::Vec3 right{1, 0, 0};      ///< level unit vector to the driver's right
};

// Where a ground point lies relative to the road.
struct RoadProjection {
  float distance = 0;    ///< metres along the road of the nearest centreline point
  float lateral = 0;     ///< signed sideways offset, positive to the right of the driving direction
  float fromCentre = 0;  ///< |lateral|: metres from the centreline
};

class Centreline {
 public:
  // `waypoints` are (x, z) in driving order; `step` is the wanted sample spacing in metres.
  Centreline(const std::vector<host::Vec2>& waypoints, float step);

  float length() const { return length_; }
  float step() const { return step_; }
  const std::vector<CentrelineSample>& samples() const { return samples_; }
  const std::vector<float>& waypointDistances() const { return waypointDistances_; }

  // Interpolated sample at any distance; wraps round the loop.
  CentrelineSample At(float distance) const;
  // Nearest point of the centreline to world (x, z), seen from above. A search radius makes far
  // queries cheap: a point farther than that from the road may get a nearby but not the nearest
  // answer, or none at all (fromCentre is infinity).
  RoadProjection Project(float x, float z, float searchRadius = std::numeric_limits<float>::infinity()) const;

  // One height per sample, in sample order.
  void SetHeights(const std::vector<float>& heights);
  float HeightAt(float distance) const;

 private:
  struct Segment;
  void Resample(const std::vector<host::Vec2>& fine, const std::vector<float>& fineDistance, float step);
  void SetDirections();
  void BuildIndex();
  void CheckSegment(int segment, host::Vec2 point, float& bestSq, RoadProjection& best) const;
  void CheckCell(int ix, int iz, host::Vec2 point, float& bestSq, RoadProjection& best) const;

  std::vector<CentrelineSample> samples_;
  std::vector<float> waypointDistances_;
  float length_ = 0;
  float step_ = 1;

  // Segments (sample i to i + 1) bucketed by square cells, for nearest-point queries.
  float cellSize_ = 20.0f;
  host::Vec2 indexOrigin_{0, 0};
  int cellsX_ = 0, cellsZ_ = 0;
  std::vector<std::vector<int>> cells_;
};

}  // namespace scenes
