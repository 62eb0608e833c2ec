/*
 * Holds the fixed level tables and looks up a level's value and the next level's price. The
 * ladders only view the arrays, which have static storage, so references from LadderOf stay valid
 * throughout the program.
 */
#include "progress/upgrade_ladder.h"

#include <array>

namespace progress {
namespace {

constexpr std::array<float, 6> kFullTorques{2500.0f, 2600.0f, 2700.0f, 2800.0f, 2900.0f, 3000.0f};
constexpr std::array<float, 6> kTopSpeeds{182.5f, 195.0f, 210.0f, 225.0f, 240.0f, 260.0f};
constexpr std::array<float, 4> kSteerHelpers{0.66f, 0.77f, 0.88f, 0.99f};

constexpr UpgradeLadder kEngine{&VehicleKeys::engine, kFullTorques};
constexpr UpgradeLadder kTopSpeed{&VehicleKeys::topSpeed, kTopSpeeds};
constexpr UpgradeLadder kHandling{&VehicleKeys::handling, kSteerHelpers};

}  // namespace

// The check comes before the cast, since a negative level would become a huge index.
std::optional<float> UpgradeLadder::ValueAt(int level) const {
  if (level < 0 || level > topLevel()) return std::nullopt;
  return valueByLevel[static_cast<size_t>(level)];
}

const UpgradeLadder& LadderOf(Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::Engine: return kEngine;
    case Upgrade::TopSpeed: return kTopSpeed;
    case Upgrade::Handling: return kHandling;
  }
  return kEngine;
}

// With a top level of 5, level 2 costs 300 to leave and level 5 returns 0.
int PriceOfNextLevel(int level, int topLevel) {
  if (level < 0 || level >= topLevel) return 0;
  return kPricePerLevel * (level + 1);
}

}  // namespace progress
