#pragma once
// Level1, part 4: the scenery's own life, none of which touches the race. The sun stays with
// the main camera, a wind turbine turns on a grassy rise beside the start straight, an arrow
// sign spins at the hairpin, and the gates throw up a burst of dust (confetti at the finish) as
// a vehicle goes through. BuildLevel1Ambient (level1_parts.h) adds them after the race part, as
// it needs the main camera and the gates; where the two props stand is worked out here.

#include "host/math/math.h"

namespace scenes {

struct TrackLayout;

struct PropSpot {
  host::Vec3 position{0, 0, 0};  ///< on the ground
  host::Quat facing = host::math::kIdentity;  ///< level; the prop's front looks along its forward axis
};

// Beside the straight ahead of the grid, well clear of every stretch of road, where the chase
// camera waiting behind the pole bike has it in its picture and within the 80 m to which props
// are drawn: the highest such ground. Facing that camera, so the rotor is seen face on.
PropSpot TurbineSpot(const TrackLayout& layout);

// Beside the apex of the route's tightest bend, on its inside where that is clear of the road
// (the road may double back close by), else on its outside; facing the riders coming in.
PropSpot HairpinSignSpot(const TrackLayout& layout);

}  // namespace scenes
