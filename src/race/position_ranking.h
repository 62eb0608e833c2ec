#pragma once
// The ranking pass of the race, every 2 seconds while it runs: the five competitors in order,
// their position labels, and the rubber band on the opponents' engines. The race director
// gathers the distances and scores, keeps the standings, and puts the torques on the engines.

#include <array>
#include <string>
#include <vector>

#include "host/core/object.h"
#include "host/ui/text.h"
#include "race/standings.h"

namespace race {

inline constexpr int kRankedOpponents = kStandingSlots - 1;

/// What one pass ranks by. Opponents in `enemy` order: "Johnethan", "Micheal", "Adam", "Alex".
struct RankingInput {
  bool simpleRace = false;  ///< by distance to the current checkpoint; else by checkpoints taken first
  bool freeRide = false;    ///< no opponents race: their labels are blank and their engines left alone
  std::string playerName;   ///< the stored name
  float playerDistance = 0.0f;
  std::array<float, kRankedOpponents> opponentDistances{};
  int playerScore = 0;
  std::array<int, kRankedOpponents> opponentScores{};
};

/// The engine torque an opponent gets for its place, until the next pass sets it back.
struct RubberBand {
  int opponent = -1;  ///< `enemy` index
  float torque = 0.0f;
};

struct Ranking {
  StandingNames names;    ///< slot 0 the leader
  StandingValues values;  ///< beside names: distances or scores
  std::vector<RubberBand> rubberBands;  ///< in slot order, one per opponent that races
};

class PositionRanking {
 public:
  using Labels = std::array<host::Ref<host::Text>, kStandingSlots>;
  /// The position labels, slot 0 at the top; any may be unset.
  explicit PositionRanking(const Labels& labels) : labels_(labels) {}

  /// Orders the competitors, writes the labels and returns the ranking with its rubber bands.
  Ranking Rank(const RankingInput& input) const;

 private:
  Labels labels_;
};

}  // namespace race
