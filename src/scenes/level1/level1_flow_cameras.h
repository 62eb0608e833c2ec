#pragma once
// The level's cameras: the main camera with the chase camera, the checkpoint sound and the tour
// ride's free look, and the two intro cameras the start sequence switches between (a fly-over of
// the track coming down behind the grid, then a low sweep past the grid).

#include "scenes/level1/level1_flow_config.h"
#include "scenes/level1/level1_parts.h"

namespace scenes {

struct IntroCameras {
  host::SceneObject* flyover = nullptr;  ///< camera1: shown at scene start
  host::SceneObject* sweep = nullptr;    ///< camera2
};

// Reuses an object already named "Main Camera" (so nothing else holds a stale one), else makes it.
host::Camera& BuildMainCamera(host::Scene& scene, const Level1Refs& refs);
IntroCameras BuildIntroCameras(host::Scene& scene, const Level1Refs& refs, const IntroConfig& intro);
// The free look of the tour ride on the main camera: off until the chase camera is off and the
// intro cameras are gone (see TourFreeLook).
void AddTourFreeLook(host::Camera& mainCamera, const IntroCameras& intro);

// Seconds each intro camera runs before its cut.
inline constexpr float kFlyoverSeconds = 6.0f;
inline constexpr float kSweepSeconds = 9.0f;

}  // namespace scenes
