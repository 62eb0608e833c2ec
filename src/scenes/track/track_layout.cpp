/*
 * Builds the layout in one pass: hills are generated, road heights are planned from them, the road
 * is carved back into the ground, and then gates, grid and paddock are placed. The centreline and
 * the height grid are shared by these steps and change on the way, so their order matters.
 */
#include "scenes/track/track_layout.h"

#include "scenes/track/checkpoint_stations.h"
#include "scenes/track/hills.h"
#include "scenes/track/road_carving.h"
#include "scenes/track/road_profile.h"
#include "scenes/track/start_grid.h"

namespace scenes {

namespace {

std::vector<float> GroundUnder(const Centreline& line, const HeightGrid& ground) {
  std::vector<float> heights;
  heights.reserve(line.samples().size());
  for (const CentrelineSample& s : line.samples()) heights.push_back(ground.Sample(s.position.x, s.position.z));
  return heights;
}

std::vector<host::Vec3> RouteWaypoints(const TrackConfig& config, const Centreline& line) {
  std::vector<host::Vec3> waypoints;
  for (size_t k = 0; k < config.waypoints.size(); ++k) {
    const host::Vec2 p = config.waypoints[k];
    // p.y is world z. The height is read from the centreline, so SetHeights must have run before.
    waypoints.push_back({p.x, line.HeightAt(line.waypointDistances()[k]), p.y});
  }
  return waypoints;
}

}  // namespace

TrackLayout BuildTrackLayout(const TrackConfig& config) {
  Centreline line(config.waypoints, config.road.step);
  HeightGrid ground = GenerateHills(config.terrain);
  // The profile is planned from the uncarved hills, before CarveRoad changes the same grid.
  line.SetHeights(PlanRoadProfile(GroundUnder(line, ground), line.step(), config.road));
  CarveRoad(ground, line, config.road);

  const float finishDistance = RearRowDistance(config.startGrid) - config.startGrid.finishGap;
  CheckpointPlan gates = PlanCheckpoints(line, finishDistance, config.checkpoints.spacing);
  std::vector<RouteStation> grid = PlaceStartGrid(line, config.startGrid);
  std::vector<host::Vec3> waypoints = RouteWaypoints(config, line);
  TerrainHeights terrain = SplitIntoTiles(ground, config.terrain);
  std::vector<RouteStation> paddock = PlacePaddock(terrain, config.startGrid);
  // The moves come last because the steps above still read line, ground and terrain.
  return TrackLayout{config,          std::move(waypoints),         std::move(line), std::move(terrain),
                     std::move(grid), std::move(gates.checkpoints), gates.finish,    std::move(paddock)};
}

TrackLayout LoadTrackLayout(const std::filesystem::path& file) { return BuildTrackLayout(LoadTrackConfig(file)); }

}  // namespace scenes
