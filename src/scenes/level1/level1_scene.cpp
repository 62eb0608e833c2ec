/*
 * Builds the level by passing one Level1Refs through the part builders in turn; the track goes
 * first because the vehicles read the circuit it stores.
 */
#include "scenes/level1/level1_scene.h"

#include "scenes/level1/level1_parts.h"
#include "scenes/track/track_layout.h"

namespace scenes {

const TrackLayout& Level1Layout() {
  static const TrackLayout layout = LoadTrackLayout(Level1TrackFile());
  return layout;
}

void BuildLevel1Scene(host::Scene& scene) {
  Level1Refs refs;
  refs.layout = &Level1Layout();
  BuildLevel1Track(scene, refs);
  BuildLevel1Vehicles(scene, refs);
  BuildLevel1Flow(scene, refs);
  BuildLevel1Race(scene, refs);
  BuildLevel1Ambient(scene, refs);
}

}  // namespace scenes
