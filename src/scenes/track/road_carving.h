#pragma once
// Cuts the road into the ground: flat across its width at the height of its profile, with a
// shoulder either side that blends back into the natural ground no steeper than the bank slope.

#include "scenes/track/centreline.h"
#include "scenes/track/height_grid.h"
#include "scenes/track/track_config.h"

namespace scenes {

// Distance from the centreline out to which the ground is exactly the road height. It reaches
// one grid cell diagonal past the road edge, so the interpolated surface is flat up to the edge.
float FlatHalfWidth(const RoadConfig& road, float gridSpacing);

// `line` must carry the road heights. Only samples within FlatHalfWidth + maxShoulderWidth of the
// centreline change.
void CarveRoad(HeightGrid& ground, const Centreline& line, const RoadConfig& road);

}  // namespace scenes
