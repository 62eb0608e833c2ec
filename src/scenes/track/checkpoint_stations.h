#pragma once
// Checkpoint gates evenly round the loop, and the finish gate just behind the start grid.

#include <vector>

#include "scenes/track/centreline.h"
#include "scenes/track/route_station.h"

namespace scenes {

struct CheckpointPlan {
  std::vector<RouteStation> checkpoints;  ///< in race order, the first one after the start
  RouteStation finish;
};

// The loop is split into the whole number of equal legs nearest to `spacing`; the finish ends
// the last leg, every other leg ends at a checkpoint.
CheckpointPlan PlanCheckpoints(const Centreline& line, float finishDistance, float spacing);

}  // namespace scenes
