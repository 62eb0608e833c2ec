#pragma once
// The heads-up read-outs of a race as plain rules: what the distance, speed and gear labels say
// and how many of the twelve speed lights are lit.

#include <optional>
#include <string>

namespace race {

// The number shown for a value the labels truncate toward zero (an unusable value shows 0).
int Truncated(float value);

// The distance label: whole metres to the checkpoint minus 30, so it reads 0 about when the
// gate is reached and may go negative.
std::string DistanceReadout(float distanceMetres);

// The speed label: the speed as plain digits.
std::string SpeedReadout(float speed);

// The gear label: gears count from 1 on screen.
std::string GearReadout(int gearIndex);

// Lights shown, from the lowest, for a speed; empty at exactly 180, where the bar is left as it
// was. The steps are uneven on purpose: none at 40, 70 or 90.
std::optional<int> SpeedLightsShown(float speed);

}  // namespace race
