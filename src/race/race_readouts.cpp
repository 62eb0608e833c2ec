/*
 * Turns raw race numbers into label text and a light count, without state, so the same input gives
 * the same output.
 */
#include "race/race_readouts.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace race {
namespace {

// Lower bound of each band and the lights it lights; below the first bound one light shows.
constexpr std::array<std::pair<float, int>, 10> kLightBands{{
    {10.0f, 2},
    {20.0f, 3},
    {30.0f, 4},
    {50.0f, 5},
    {60.0f, 6},
    {80.0f, 7},
    {100.0f, 8},
    {120.0f, 9},
    {140.0f, 10},
    {160.0f, 11},
}};
constexpr float kFullBarSpeed = 180.0f;

}  // namespace

int Truncated(float value) {
  if (!std::isfinite(value)) return 0;
  // Half of the int range is 2 to the power 30 as a float, which converts exactly and leaves room
  // for DistanceReadout to subtract 30 from the lowest value.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
  if (std::fabs(value) > kLimit) return value > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
  return static_cast<int>(value);  // toward zero
}

std::string DistanceReadout(float distanceMetres) { return std::to_string(Truncated(distanceMetres) - 30); }

std::string SpeedReadout(float speed) { return std::to_string(Truncated(speed)); }

std::string GearReadout(int gearIndex) { return std::to_string(gearIndex + 1); }

std::optional<int> SpeedLightsShown(float speed) {
  if (speed == kFullBarSpeed) return std::nullopt;
  if (speed > kFullBarSpeed) return 12;
  // The last band that matches wins, so the table must stay in rising order. At 45 the bounds 10,
  // 20 and 30 match and 4 lights show.
  int shown = 1;
  for (const auto& [from, lights] : kLightBands) {
    if (speed >= from) shown = lights;
  }
  return shown;
}

}  // namespace race
