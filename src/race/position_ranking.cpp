/*
 * Ranks the player and four opponents for one pass and writes the result to the labels. Rank pairs
 * names with distances or scores, sorts them, then walks the slots from the leader down, colouring
 * labels and, outside free ride, collecting a torque for each opponent it recognises. It keeps
 * nothing between calls and does not touch the engines: the caller applies the returned rubber
 * bands.
 */
#include "race/position_ranking.h"

#include "host/ui/color.h"

namespace race {
namespace {

constexpr host::Color kPlayerLabel = host::colors::kWhite;
// Yellow, with channels of 0 to 255 scaled to 0 to 1: 235 becomes about 0.92.
constexpr host::Color kOpponentLabel{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// The player's value comes first, then the opponents' in index order, to line up with the names
// from FixedStandingOrder.
StandingValues ValuesToRank(const RankingInput& input) {
  if (input.simpleRace) {
    const auto& d = input.opponentDistances;
    return {input.playerDistance, d[0], d[1], d[2], d[3]};
  }
  const auto& s = input.opponentScores;
  return {static_cast<float>(input.playerScore), static_cast<float>(s[0]), static_cast<float>(s[1]),
          static_cast<float>(s[2]), static_cast<float>(s[3])};
}

int OpponentScore(const RankingInput& input, int opponent) {
  if (opponent < 0 || opponent >= kRankedOpponents) return 0;
  return input.opponentScores[static_cast<size_t>(opponent)];
}

void ShowLabel(host::Text* label, const host::Color& color, std::string text) {
  if (!label) return;
  label->color = color;
  label->text = std::move(text);
}

}  // namespace

Ranking PositionRanking::Rank(const RankingInput& input) const {
  Ranking ranking{FixedStandingOrder(input.playerName), ValuesToRank(input), {}};
  const StandingOrder order = input.simpleRace ? StandingOrder::NearestFirst : StandingOrder::MostFirst;
  SortStandings(ranking.values, ranking.names, order);

  for (int slot = 0; slot < kStandingSlots; ++slot) {
    const std::string& name = ranking.names[static_cast<size_t>(slot)];
    host::Text* label = labels_[static_cast<size_t>(slot)].Get();
    // A slot holding the stored name is the player's, even when that name is an opponent's.
    if (name == input.playerName) {
      ShowLabel(label, kPlayerLabel, input.simpleRace ? name : ScoreLabel(name, input.playerScore));
      continue;
    }
    const int opponent = OpponentIndexOf(name);
    // Tested after the player's branch, so the player's label still shows in free ride.
    if (input.freeRide) {
      if (label) label->text.clear();
      continue;
    }
    ShowLabel(label, kOpponentLabel, input.simpleRace ? name : ScoreLabel(name, OpponentScore(input, opponent)));
    // A negative index matches no opponent: its label scores 0 and no torque is returned.
    if (opponent >= 0) ranking.rubberBands.push_back({opponent, RubberBandTorque(slot)});
  }
  return ranking;
}

}  // namespace race
