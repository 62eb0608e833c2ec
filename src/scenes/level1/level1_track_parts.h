#pragma once
// The pieces of Level1's track, each built by its own file and put together by
// BuildLevel1Track (level1_track.cpp).

#include "host/core/scene.h"

namespace vehicle {
class WaypointCircuit;
}

namespace scenes {

struct TrackLayout;

// Sky, fog, sun and the terrain's grass look.
void BuildAtmosphere(host::Scene& scene);

// The grid of terrain tiles under one parent that stitches them, on `layer`.
host::SceneObject& BuildTerrainTiles(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer);

// Low-detail ground round the terrain tiles out into the fog, so the world has no visible edge.
host::SceneObject& BuildGroundRing(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer);

// The dirt road: a ribbon along the centreline just above the carved ground, in chunks so the
// renderer can leave out what the camera does not see.
host::SceneObject& BuildRoad(host::Scene& scene, host::Transform& parent, const TrackLayout& layout);

// Trees, rocks and bend signs along the road, clear of it, on `layer`.
host::SceneObject& BuildProps(host::Scene& scene, host::Transform& parent, const TrackLayout& layout, int layer);

// Fences along both road edges that keep racers on the road, grouped under one root.
host::SceneObject& BuildRaceBounds(host::Scene& scene, const TrackLayout& layout, int wallLayer);

// The waypoint objects of the route and the circuit over them.
vehicle::WaypointCircuit& BuildRoute(host::Scene& scene, const TrackLayout& layout);

}  // namespace scenes
