#pragma once
// The upgrade ladders of a player vehicle: engine, top speed and handling. Each names its store
// key, what every level gives the drive model and so how high it goes; the next level costs 100
// coins times its number. The shop sells from these ladders and the level start tunes the bikes
// from them, so a level's price, its place on the ladder and its effect have one home.

#include <optional>
#include <span>
#include <string_view>

#include "progress/keys.h"

namespace progress {

enum class Upgrade { Engine, TopSpeed, Handling };

struct UpgradeLadder {
  std::string_view VehicleKeys::* levelKey;  ///< where a vehicle's level is stored
  std::span<const float> valueByLevel;       ///< from level 0: torque, top speed (km/h) or steering help

  int topLevel() const { return static_cast<int>(valueByLevel.size()) - 1; }
  // What a level gives, or nothing for a level off the ladder (the scene's value stays).
  std::optional<float> ValueAt(int level) const;
};

const UpgradeLadder& LadderOf(Upgrade upgrade);

inline constexpr int kPricePerLevel = 100;
// The price of the level after `level`, or 0 when no further level exists (also for levels
// off the ladder, which only an edited store holds).
int PriceOfNextLevel(int level, int topLevel);

}  // namespace progress
