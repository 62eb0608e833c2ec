#include "race/race_director.h"

#include "host/ads/ad_service.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "race/game_manager.h"
#include "race/hud_labels.h"
#include "race/level_ads.h"
#include "race/position_ranking.h"
#include "race/race_end_ads.h"
#include "race/race_payout.h"
#include "race/race_readouts.h"
#include "race/race_report.h"
#include "race/survival_clock.h"
#include "race/survival_eliminations.h"
#include "race/survival_periods.h"
#include "race/vehicle_handover.h"
#include "vehicle/car_controller.h"

namespace race {

// --- scene start and frame step ------------------------------------------------------------------

void checkpointDistance::Start() {
  // The statics outlive the scene, so a replay would begin with the last race's scores and
  // finished flag if they were not cleared here. simpleRace and survivalRace are left alone,
  // because they carry the menu's choice.
  callOnce = 0;
  gameComplete = false;
  SetShown(levelCompletePanel, false);
  timeLeft = kSurvivalFirstPeriod;
  checkTime = 0;
  checkpointScorePlayer = checkpointScoreEnemy1 = checkpointScoreEnemy2 = 0;
  checkpointScoreEnemy3 = checkpointScoreEnemy4 = 0;
  i = 0;
  // Equal to i, so the first frame can measure at once, provided entry 0 is set, instead of
  // spending a frame on showing it.
  check = 0;
  car = GameManager::typeDodge ? 1 : 0;
  INVOKE(PositionCheck, kFirstPassDelay);
}

void checkpointDistance::Update() {
  if (!gameComplete) UpdateCheckpointChain();
  UpdateDriveReadouts();
  // The count is read before the survival rules may end the race, so a race they end gets its
  // interstitial in the frame after RaceOver, not on top of it.
  if (RaceEndAds(callOnce).Update()) ShowInterstitialIfReady(host::Services::Find<host::AdService>());
  if (survivalRace && checkTime <= kFinalSurvivalPeriod) UpdateSurvival();
}

void checkpointDistance::UpdateCheckpointChain() {
  host::SceneObject* current = CurrentCheckpoint();
  // Two cases lead here: the current checkpoint is gone, or the index has moved. With i raised
  // from 2 to 3, check is still 2, so this frame shows entry 3 and sets check to 3; the next frame
  // measures the distance to it.
  if (!current || check != i) {
    // The read-outs wait a frame for the new checkpoint to show.
    ShowNewCheckpoint();
    return;
  }
  host::SceneObject* vehicle = ChosenVehicle();
  if (!vehicle) return;
  const host::Vec3 target = current->transform().position();
  distance = host::math::Distance(vehicle->transform().position(), target);
  SetLabel(disText, DistanceReadout(distance));
  if (directionArrow) directionArrow->transform().LookAt(target);
}

void checkpointDistance::UpdateDriveReadouts() {
  host::SceneObject* vehicle = ChosenVehicle();
  const auto* controller = vehicle ? vehicle->GetComponent<vehicle::CarController>() : nullptr;
  if (!controller) return;
  SetLabel(speedText, SpeedReadout(controller->speed));
  // No value means the lights stay as they are. With 3 lit, entries 0, 1 and 2 show and the other
  // nine are hidden.
  if (const std::optional<int> lit = SpeedLightsShown(controller->speed)) {
    for (int k = 0; k < kSpeedLights; ++k) SetShown(speedLights[static_cast<size_t>(k)], k < *lit);
  }
  SetLabel(gearText, GearReadout(controller->m_GearNum));
}

void checkpointDistance::UpdateSurvival() {
  const SurvivalTick tick = AdvanceSurvivalClock(timeLeft, checkTime, host::Time::DeltaTime());
  SetLabel(timerText, "Time Left: " + std::to_string(tick.shownSeconds));
  if (tick.endedPeriod == 0) return;
  const SurvivalVerdict verdict = JudgeSurvivalCheck(tick.endedPeriod, Names, PlayerName());
  ShowSurvivalVerdict({youWin, youLose, BG, timerText, enemy}, verdict);
  if (verdict.outcome == SurvivalOutcome::PlayerOut) {
    ShowEndButtons();
    checkTime = kSurvivalOver;
  }
  if (verdict.Eliminates()) {
    if (RaceReport* report = Report()) report->RecordElimination(host::Time::GameTime(), verdict.name);
  }
  if (verdict.EndsRace()) RaceOver();
}

// --- end of the race ------------------------------------------------------------------------------

void checkpointDistance::RaceOver() {
  SetShown(levelCompletePanel, true);
  for (const auto& vehicle : player) {
    if (vehicle) HandToComputer(*vehicle);
    gameComplete = true;
    RaceEndAds(callOnce).CountRaceEnd();
  }
  HideDriveHud();
  ShowEndButtons();
}

void checkpointDistance::HideDriveHud() {
  SetShown(mobileControl, false);
  SetShown(points, false);
  SetLabelShown(speedText, false);
  SetLabelShown(gearText, false);
  SetShown(directionArrow, false);
  SetLabelShown(disText, false);
}

void checkpointDistance::ShowEndButtons() {
  SetShown(restart, true);
  SetShown(exit, true);
  SetShown(pause, false);
  SetShown(mobileController, false);
}

void checkpointDistance::PositionCheck() {
  // The flag is read at each call, so a race that ends between two calls gets its results at the
  // later one, not at the moment it ends.
  if (gameComplete) {
    ResultsPass();
  } else {
    RankingPass();
  }
}

// Once the race is over: the banner and end buttons, then the payout, and the drive HUD goes.
void checkpointDistance::ResultsPass() {
  const RaceOutcome outcome = OutcomeOf(Names, PlayerName(), GameManager::modeFreeRide, checkpointScorePlayer);
  const ResultsPanel panel = Results();
  ShowResultBanner(panel, outcome.won);
  ShowEndButtons();
  RacePayout(panel, Report()).Pay(outcome);
  HideDriveHud();
}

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
    Ranking ranking = PositionRanking(positionDisText).Rank(RankingNow());
    Names = std::move(ranking.names);
    DisCompare = ranking.values;
    ApplyRubberBands(ranking.rubberBands);
    if (RaceReport* report = Report()) report->RecordPass(host::Time::GameTime(), Names, DisCompare);
  }
  INVOKE(PositionCheck, kPassInterval);
}

RankingInput checkpointDistance::RankingNow() const {
  return {simpleRace,
          GameManager::modeFreeRide,
          PlayerName(),
          distance,
          enemydistace,
          checkpointScorePlayer,
          {checkpointScoreEnemy1, checkpointScoreEnemy2, checkpointScoreEnemy3, checkpointScoreEnemy4}};
}

// Each opponent keeps the torque of its place until the next pass is due, then runs neutral.
void checkpointDistance::ApplyRubberBands(const std::vector<RubberBand>& rubberBands) {
  for (const RubberBand& band : rubberBands) {
    SetOpponentTorque(band.opponent, band.torque);
    switch (band.opponent) {
      case 0: INVOKE(enemy1TopSpeed, kPassInterval); break;
      case 1: INVOKE(enemy2TopSpeed, kPassInterval); break;
      case 2: INVOKE(enemy3TopSpeed, kPassInterval); break;
      case 3: INVOKE(enemy4TopSpeed, kPassInterval); break;
      default: break;
    }
  }
}

// The names count from 1 and the indices from 0: enemy1 is entry 0 of enemy. Each ends an
// opponent's rubber band by restoring the torque of 2700.
void checkpointDistance::enemy1TopSpeed() { SetOpponentTorque(0, kNeutralTorque); }
void checkpointDistance::enemy2TopSpeed() { SetOpponentTorque(1, kNeutralTorque); }
void checkpointDistance::enemy3TopSpeed() { SetOpponentTorque(2, kNeutralTorque); }
void checkpointDistance::enemy4TopSpeed() { SetOpponentTorque(3, kNeutralTorque); }

// --- helpers --------------------------------------------------------------------------------------

host::SceneObject* checkpointDistance::CurrentCheckpoint() const {
  // Past the last entry there is no current checkpoint: the race goes on without read-outs.
  if (i < 0 || static_cast<size_t>(i) >= checkpoints.size()) return nullptr;
  host::SceneObject* current = checkpoints[static_cast<size_t>(i)].Get();
  // An object marked for destruction can still be reached through its reference, so it is treated
  // as gone here.
  return current && !current->destroyPending() ? current : nullptr;
}

host::SceneObject* checkpointDistance::ChosenVehicle() const {
  if (car < 0 || car >= static_cast<int>(player.size())) return nullptr;
  return player[static_cast<size_t>(car)].Get();
}

void checkpointDistance::ShowNewCheckpoint() {
  check = i;
  if (i < 0 || static_cast<size_t>(i) >= checkpoints.size()) return;
  if (host::SceneObject* next = checkpoints[static_cast<size_t>(i)].Get()) next->SetActive(true);
}

// An index out of range, an unset vehicle or one without a CarController is skipped silently, so
// callers need no checks.
void checkpointDistance::SetOpponentTorque(int opponent, float torque) {
  if (opponent < 0 || opponent >= kOpponents) return;
  host::SceneObject* vehicle = enemy[static_cast<size_t>(opponent)].Get();
  if (auto* controller = vehicle ? vehicle->GetComponent<vehicle::CarController>() : nullptr) {
    controller->m_FullTorqueOverAllWheels = torque;
  }
}

RaceReport* checkpointDistance::Report() const { return gameObject().GetComponent<RaceReport>(); }

std::string checkpointDistance::PlayerName() {
  return host::PlayerPrefs::GetString(progress::kName, progress::kNameDefault);
}

ResultsPanel checkpointDistance::Results() const {
  // Passed by position: youWin, youLose and BG share one type, as do the five texts, so a swapped
  // pair would still compile.
  return {youWin, youLose, BG, timerText, winCashText, gamePlayText, TotalCashText, checkPointCashText};
}

void checkpointDistance::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race
