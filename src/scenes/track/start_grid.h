#pragma once
// The start grid: two columns of slots a little after waypoint 0, facing along the road.

#include <vector>

#include "scenes/track/centreline.h"
#include "scenes/track/route_station.h"
#include "scenes/track/terrain_heights.h"
#include "scenes/track/track_config.h"

namespace scenes {

// Slot 0 is pole position (front row, left); slots then alternate left and right, row by row
// backwards along the road.
std::vector<RouteStation> PlaceStartGrid(const Centreline& line, const StartGridConfig& grid);

// One stand per grid slot in a row across the paddock, on the ground, facing north.
std::vector<RouteStation> PlacePaddock(const TerrainHeights& ground, const StartGridConfig& grid);

// Route distance of the rearmost row.
float RearRowDistance(const StartGridConfig& grid);

}  // namespace scenes
