#pragma once
// The "Level1" scene: the track, the six quad bikes, and (from the other parts) the level flow
// and the race. See level1_parts.h for how the parts share what they build.

#include "host/core/scene.h"

namespace scenes {

struct TrackLayout;

// The Level1 track, built from its data file on first use and kept: it takes a moment to
// generate and a reloaded level gets exactly the same ground.
const TrackLayout& Level1Layout();

void BuildLevel1Scene(host::Scene& scene);

}  // namespace scenes
