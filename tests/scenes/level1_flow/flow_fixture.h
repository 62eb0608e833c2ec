#pragma once
// A stand-in for Level1's first part (track and vehicles) small enough for unit tests: the
// environment, race bounds, the two player vehicles with camera targets and painted bodies, four
// opponents on a grid facing +z, and a temporary "Main Camera". Then the real second part, the
// level flow, is built on top of it.

#include "host/core/scene.h"
#include "scenes/level1/level1_parts.h"

namespace level1_flow_test {

// The track-and-vehicles part of the level as its builder leaves it, in miniature.
void BuildStandInTrackAndVehicles(host::Scene& scene, scenes::Level1Refs& refs);

// The stand-in track and vehicles, then BuildLevel1Flow.
void BuildFlowLevel(host::Scene& scene, scenes::Level1Refs& refs);

// Back to the selection of a fresh process: free ride with vehicle 1.
void ResetSelection();

}  // namespace level1_flow_test
