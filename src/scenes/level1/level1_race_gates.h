#pragma once
// The race's gates along the road: a checkpoint arch at every checkpoint station, lap after
// lap, and the finish line with its checkered banner. Each checkpoint is a trigger box across
// the whole road with the arch as its children, so taking it removes both. The finish trigger
// comes last in the checkpoint order: it is hidden until the final checkpoint has been taken,
// which makes the finish count only at the end of the last lap and keeps the checkpoint index
// inside the list for the whole race. The finish banner stays in view throughout.

#include <vector>

#include "host/core/scene.h"
#include "scenes/level1/level1_race_config.h"

namespace scenes {

struct TrackLayout;

struct RaceGateObjects {
  std::vector<host::SceneObject*> checkpoints;  ///< race order; the finish trigger is the last entry
  host::SceneObject* finishLine = nullptr;      ///< the finish trigger
  host::SceneObject* finishBanner = nullptr;    ///< the arch over the finish line
};

// Builds the gates under a "RaceGates" root. Only the first checkpoint is shown.
RaceGateObjects BuildRaceGates(host::Scene& scene, const TrackLayout& layout, const Level1RaceConfig& config);

}  // namespace scenes
