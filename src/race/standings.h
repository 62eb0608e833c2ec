#pragma once
// The rules of the standings, apart from the component: the fixed starting order, the sort, the
// rubber-band torque of each place and the label texts. The ranking pass (position_ranking)
// applies them every 2 seconds.

#include <array>
#include <string>
#include <string_view>

namespace race {

inline constexpr int kStandingSlots = 5;
using StandingNames = std::array<std::string, kStandingSlots>;
using StandingValues = std::array<float, kStandingSlots>;

// How the standings are ordered: by distance to the current checkpoint (race and survival
// rules) or by checkpoints taken first (checkpoint rules).
enum class StandingOrder { NearestFirst, MostFirst };

// The order every pass starts from, which is also the order of ties: the player, then
// "Johnethan", "Micheal", "Adam", "Alex".
StandingNames FixedStandingOrder(std::string_view playerName);

// Five bubble passes over the four neighbouring pairs, swapping names with their values. Equal
// values are never swapped, so ties keep the order they came in.
void SortStandings(StandingValues& values, StandingNames& names, StandingOrder order);

// Engine torque an opponent gets for its place: the leader is slowed, the tail strengthened.
float RubberBandTorque(int slot);

// `enemy` entry of an opponent by standings name; -1 for any other name.
int OpponentIndexOf(std::string_view name);

// The checkpoint rules' label: "Micheal : 3".
std::string ScoreLabel(std::string_view name, int score);

}  // namespace race
