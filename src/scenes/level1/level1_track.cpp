// Level1, part 1a: the ground, the road, the scenery, the fences and the route.

#include "host/physics/physics.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_circuit.h"

namespace scenes {

void BuildLevel1Track(host::Scene& scene, Level1Refs& refs) {
  const TrackLayout& layout = *refs.layout;
  BuildAtmosphere(scene);

  host::SceneObject& env = scene.CreateObject("Env");
  BuildTerrainTiles(scene, env.transform(), layout, refs.terrainLayer);
  BuildGroundRing(scene, env.transform(), layout, refs.terrainLayer);
  BuildRoad(scene, env.transform(), layout);
  BuildProps(scene, env.transform(), layout, refs.propLayer);
  refs.environment = &env;

  refs.raceBounds = &BuildRaceBounds(scene, layout, refs.fenceLayer);
  // Wheels ride on the ground only: a bike rolled against a fence would otherwise climb it on
  // its tyres.
  host::Physics::IgnoreLayerCollision(refs.wheelLayer, refs.fenceLayer);
  refs.circuit = &BuildRoute(scene, layout);
}

}  // namespace scenes
