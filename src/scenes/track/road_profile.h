#pragma once
// The road's height along its length: the ground under the centreline, smoothed so the road
// rolls instead of copying every bump, and held to a grade a quad bike can climb.

#include <vector>

#include "scenes/track/track_config.h"

namespace scenes {

// `ground` holds the natural height under each centreline sample of a closed loop, `step` metres
// apart. The result has the same samples and never climbs or falls faster than road.maxGrade.
std::vector<float> PlanRoadProfile(const std::vector<float>& ground, float step, const RoadConfig& road);

// Moving average over `halfWindow` samples either side, round the loop.
std::vector<float> SmoothLoop(const std::vector<float>& values, int halfWindow);

// The closest loop to `values` (halfway between cutting the peaks and filling the dips) whose
// neighbouring samples differ by at most `maxRise`.
std::vector<float> LimitRise(const std::vector<float>& values, float maxRise);

}  // namespace scenes
