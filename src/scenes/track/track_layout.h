#pragma once
// The Level1 track as plain data: route, ground, start grid and gates. Nothing here touches the
// physics or the renderer; the level's builder turns this into terrain tiles, waypoint objects,
// gates and vehicles.

#include <filesystem>
#include <vector>

#include "host/math/math.h"
#include "scenes/track/centreline.h"
#include "scenes/track/route_station.h"
#include "scenes/track/terrain_heights.h"
#include "scenes/track/track_config.h"

namespace scenes {

struct TrackLayout {
  TrackConfig config;
  std::vector<host::Vec3> waypoints;     ///< the circuit's waypoints in driving order, y on the road
  Centreline centreline;                 ///< the road's middle line, heights on the road surface
  TerrainHeights terrain;                ///< the ground with the road carved in
  std::vector<RouteStation> startGrid;   ///< slot 0 is pole position
  std::vector<RouteStation> checkpoints; ///< gates in race order
  RouteStation finish;                   ///< just behind the start grid
  std::vector<RouteStation> paddock;     ///< where opponents left out of the level stand, one per grid slot

  // Metres from the road's centreline to world (x, z), seen from above.
  float RoadDistanceAt(float x, float z) const { return centreline.Project(x, z).fromCentre; }
  RoadProjection ProjectOnRoad(float x, float z) const { return centreline.Project(x, z); }
  bool OnRoad(float x, float z) const { return RoadDistanceAt(x, z) <= 0.5f * config.road.width; }
};

TrackLayout BuildTrackLayout(const TrackConfig& config);
// Reads the track data (throws std::runtime_error when it is unusable) and builds the layout.
TrackLayout LoadTrackLayout(const std::filesystem::path& file);

}  // namespace scenes
