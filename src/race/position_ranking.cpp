// The ranking pass of checkpointDistance::PositionCheck, every 2 seconds while the race runs:
// the five competitors in order, their labels, and the rubber band on the opponents' engines.

#include "host/core/time.h"
#include "host/ui/color.h"
#include "race/game_manager.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "race/standings.h"

namespace race {
namespace {
constexpr host::Color kPlayerLabel = host::colors::kWhite;
constexpr host::Color kOpponentLabel{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}  // namespace

void checkpointDistance::RankingPass() {
  host::SceneObject* current = CurrentCheckpoint();
  if (!current || check != i) {
    // A new checkpoint (or none past the last): rank again at the next pass.
    ShowNewCheckpoint();
  } else {
    const host::Vec3 target = current->transform().position();
    for (size_t k = 0; k < enemy.size(); ++k) {
      // Hidden opponents are measured too, where they were left.
      if (enemy[k]) enemydistace[k] = host::math::Distance(enemy[k]->transform().position(), target);
    }
    FillStandings();
    ShowStandings();
    if (RaceReport* report = Report()) report->RecordPass(host::Time::GameTime(), Names, DisCompare);
  }
  INVOKE(PositionCheck, kPassInterval);
}

void checkpointDistance::FillStandings() {
  Names = FixedStandingOrder(PlayerName());
  if (simpleRace) {
    DisCompare = {distance, enemydistace[0], enemydistace[1], enemydistace[2], enemydistace[3]};
  } else {
    DisCompare = {static_cast<float>(checkpointScorePlayer), static_cast<float>(checkpointScoreEnemy1),
                  static_cast<float>(checkpointScoreEnemy2), static_cast<float>(checkpointScoreEnemy3),
                  static_cast<float>(checkpointScoreEnemy4)};
  }
  SortStandings(DisCompare, Names, simpleRace ? StandingOrder::NearestFirst : StandingOrder::MostFirst);
}

void checkpointDistance::ShowStandings() {
  const std::string playerName = PlayerName();
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string& name = Names[static_cast<size_t>(slot)];
    host::Text* label = positionDisText[static_cast<size_t>(slot)].Get();
    // A slot holding the stored name is the player's, even when that name is an opponent's.
    if (name == playerName) {
      if (label) {
        label->color = kPlayerLabel;
        label->text = simpleRace ? name : ScoreLabel(name, checkpointScorePlayer);
      }
      continue;
    }
    const int opponent = OpponentIndexOf(name);
    if (GameManager::modeFreeRide) {
      if (label) label->text.clear();
      continue;
    }
    if (label) {
      label->color = kOpponentLabel;
      label->text = simpleRace ? name : ScoreLabel(name, OpponentScore(opponent));
    }
    SetOpponentTorque(opponent, RubberBandTorque(slot));
    switch (opponent) {
      case 0: INVOKE(enemy1TopSpeed, kPassInterval); break;
      case 1: INVOKE(enemy2TopSpeed, kPassInterval); break;
      case 2: INVOKE(enemy3TopSpeed, kPassInterval); break;
      case 3: INVOKE(enemy4TopSpeed, kPassInterval); break;
      default: break;
    }
  }
}

}  // namespace race
