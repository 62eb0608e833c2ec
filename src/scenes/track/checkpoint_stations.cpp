/*
 * Measures gates onward from the finish and reads each place off the centreline, so distances past
 * the end of the loop wrap.
 */
#include "scenes/track/checkpoint_stations.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

RouteStation StationAt(const Centreline& line, float distance) {
  const CentrelineSample centre = line.At(distance);
  RouteStation station;
  station.distance = centre.distance;
  station.position = centre.position;
  station.forward = centre.forward;
  return station;
}

}  // namespace

CheckpointPlan PlanCheckpoints(const Centreline& line, float finishDistance, float spacing) {
  // A 1000 m loop with spacing 300 rounds to 3 legs, giving two checkpoints and the finish.
  const int legs = std::max(1, static_cast<int>(std::lround(line.length() / spacing)));
  const float leg = line.length() / static_cast<float>(legs);
  CheckpointPlan plan;
  for (int k = 1; k < legs; ++k) plan.checkpoints.push_back(StationAt(line, finishDistance + leg * static_cast<float>(k)));
  plan.finish = StationAt(line, finishDistance);
  return plan;
}

}  // namespace scenes
