/*
 * Holds the standings rules as plain functions without shared state. Names and values are parallel
 * arrays: slot 0 is the leader, and a name must move together with its value.
 */
#include "race/standings.h"

#include <utility>

namespace race {
namespace {
// The order counts twice: it fills slots 1 to 4 of the starting order, and OpponentIndexOf returns
// it as the index into `enemy`, so reordering here would hide the wrong vehicle on elimination.
constexpr std::array<std::string_view, 4> kOpponents{"Johnethan", "Micheal", "Adam", "Alex"};
constexpr std::array<float, kStandingSlots> kTorqueBySlot{2300.0f, 2700.0f, 3000.0f, 4000.0f, 5000.0f};
// Moving a value from the last slot to the first takes four passes, so five cover any starting
// order.
constexpr int kSortPasses = 5;
}  // namespace

StandingNames FixedStandingOrder(std::string_view playerName) {
  return {std::string(playerName), std::string(kOpponents[0]), std::string(kOpponents[1]),
          std::string(kOpponents[2]), std::string(kOpponents[3])};
}

void SortStandings(StandingValues& values, StandingNames& names, StandingOrder order) {
  for (int pass = 0; pass < kSortPasses; ++pass) {
    for (int j = 0; j + 1 < kStandingSlots; ++j) {
      const bool outOfOrder =
          order == StandingOrder::NearestFirst ? values[j] > values[j + 1] : values[j] < values[j + 1];
      if (!outOfOrder) continue;
      std::swap(values[j], values[j + 1]);
      std::swap(names[j], names[j + 1]);
    }
  }
}

float RubberBandTorque(int slot) {
  if (slot < 0 || slot >= kStandingSlots) return 0.0f;
  return kTorqueBySlot[static_cast<size_t>(slot)];
}

int OpponentIndexOf(std::string_view name) {
  for (size_t k = 0; k < kOpponents.size(); ++k) {
    if (kOpponents[k] == name) return static_cast<int>(k);
  }
  return -1;
}

std::string ScoreLabel(std::string_view name, int score) { return std::string(name) + " : " + std::to_string(score); }

}  // namespace race
