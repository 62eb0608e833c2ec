#pragma once
// The start grid: two columns of slots a little after waypoint 0, facing along the road.

#include <vector>

#include "scenes/track/centreline.h"
#include "scenes/track/route_station.h"
#include "scenes/track/track_config.h"

namespace scenes {

// Slot 0 is pole position (front row, left); slots then alternate left and right, row by row
// backwards along the road.
std::vector<RouteStation> PlaceStartGrid(const Centreline& line, const StartGridConfig& grid);

// Route distance of the rearmost row.
float RearRowDistance(const StartGridConfig& grid);

}  // namespace scenes
