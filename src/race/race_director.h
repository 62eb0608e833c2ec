#pragma once
// The race director of "Level1": the chain of checkpoints, the heads-up read-outs (distance and
// arrow, speed, gear, speed lights, survival timer), the survival eliminations, the end of the
// race and, through PositionCheck, the standings every 2 seconds and the results once the race
// is over.
//
// Its two selection statics are the race-rule part of the menu selection, written by the main
// menu's mode buttons and read at the level's scene start:
//   race mode: simpleRace true, survivalRace false
//   checkpoint mode: both false
//   survival mode: both true
// They outlive scene loads and are never persisted. The other statics are the race's shared
// counters: the checkpoint and finish triggers change them between frames.
//
// It keeps the race director's operations and fields; the jobs go to collaborators, each with its
// own tests: the read-outs' texts (race_readouts), the survival countdown (survival_clock), who a
// survival check puts out (survival_eliminations), the standings order and rubber band
// (standings), the ranking pass with its labels (position_ranking), the results panel
// (results_panel), the reward (race_reward), paying a finished race (race_payout), when the
// interstitial after a race comes (race_end_ads, asked through level_ads) and the report
// (race_report). race_director.cpp drives them: scene start, frame step, ranking and results
// passes, race end.

#include <array>
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/ui/text.h"
#include "race/position_ranking.h"
#include "race/results_panel.h"

namespace race {

class RaceReport;

class checkpointDistance final : public host::Component {
  DL_COMPONENT(checkpointDistance)
 public:
  // --- process-wide ---------------------------------------------------------------------------
  static inline int i = 0;                 ///< index of the current checkpoint in `checkpoints`
  static inline float distance = 0.0f;     ///< chosen player vehicle to current checkpoint, metres; kept across loads
  static inline bool gameComplete = false; ///< the race is over; the next PositionCheck is the results pass
  static inline int checkpointScorePlayer = 0;  ///< checkpoints the player took first
  static inline int checkpointScoreEnemy1 = 0;  ///< checkpoints "Johnethan" took first
  static inline int checkpointScoreEnemy2 = 0;  ///< checkpoints "Micheal" took first
  static inline int checkpointScoreEnemy3 = 0;  ///< checkpoints "Adam" took first
  static inline int checkpointScoreEnemy4 = 0;  ///< checkpoints "Alex" took first
  /// the race ends at the finish line; false with survivalRace false means checkpoint scoring
  static inline bool simpleRace = false;
  /// timed eliminations on top of the simple race
  static inline bool survivalRace = false;

  static constexpr int kOpponents = 4;
  static constexpr int kSlots = 5;
  static constexpr int kSpeedLights = 12;

  // --- set in the level ------------------------------------------------------------------------
  host::Ref<host::SceneObject> points;          ///< heads-up element hidden when the race ends
  host::Ref<host::SceneObject> mobileControl;   ///< on-screen driving controls
  std::vector<host::Ref<host::SceneObject>> checkpoints;  ///< checkpoint triggers in race order; entry 0 shown at start
  std::array<host::Ref<host::SceneObject>, 2> player;     ///< 0 vehicle 1 (Dodge2), 1 vehicle 2 (Dodge)
  std::array<host::Ref<host::SceneObject>, kOpponents> enemy;  ///< "Johnethan", "Micheal", "Adam", "Alex"
  host::Ref<host::SceneObject> directionArrow;  ///< turned to look at the current checkpoint
  int check = 0;                                ///< checkpoint index as last seen by the frame step
  std::array<float, kOpponents> enemydistace{};  ///< opponents to the current checkpoint, metres
  host::Ref<host::Text> disText;                ///< distance read-out
  std::array<host::Ref<host::Text>, kSlots> positionDisText;  ///< position labels, slot 0 at the top
  int car = 0;                                  ///< index into `player` of the chosen vehicle
  std::array<float, kSlots> DisCompare{};       ///< standings values beside Names
  std::array<std::string, kSlots> Names;        ///< standings names, slot 0 the leader
  host::Ref<host::SceneObject> youWin;          ///< win banner of the results panel
  host::Ref<host::SceneObject> youLose;         ///< lose banner of the results panel
  host::Ref<host::SceneObject> BG;              ///< background of the results panel
  host::Ref<host::SceneObject> restart;         ///< plays the level again
  host::Ref<host::SceneObject> exit;            ///< back to the main menu
  host::Ref<host::SceneObject> pause;           ///< the pause button
  host::Ref<host::SceneObject> mobileController;  ///< second on-screen control element
  float timeLeft = 0.0f;                        ///< survival countdown, seconds
  host::Ref<host::Text> timerText;              ///< survival timer read-out
  int checkTime = 0;                            ///< survival period, 0..5; 5 ends the survival rules
  host::Ref<host::SceneObject> levelCompletePanel;  ///< the results panel
  host::Ref<host::Text> speedText;              ///< speed read-out
  host::Ref<host::Text> gearText;               ///< gear read-out
  host::Ref<host::Text> winCashText;            ///< results: the win line
  host::Ref<host::Text> gamePlayText;           ///< results: the game-complete line
  host::Ref<host::Text> TotalCashText;          ///< results: the total credited
  host::Ref<host::Text> checkPointCashText;     ///< results: the checkpoint line
  std::array<host::Ref<host::SceneObject>, kSpeedLights> speedLights;  ///< entry 0 the lowest
  int callOnce = 0;                             ///< end-of-race calls; the interstitial comes at 2

  void Start() override;
  void Update() override;

  void RaceOver();
  void PositionCheck();
  void enemy1TopSpeed();
  void enemy2TopSpeed();
  void enemy3TopSpeed();
  void enemy4TopSpeed();

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("i", self.i);
    visit("distance", self.distance);
    visit("gameComplete", self.gameComplete);
    visit("checkpointScorePlayer", self.checkpointScorePlayer);
    visit("checkpointScoreEnemy1", self.checkpointScoreEnemy1);
    visit("checkpointScoreEnemy2", self.checkpointScoreEnemy2);
    visit("checkpointScoreEnemy3", self.checkpointScoreEnemy3);
    visit("checkpointScoreEnemy4", self.checkpointScoreEnemy4);
    visit("simpleRace", self.simpleRace);
    visit("survivalRace", self.survivalRace);
    visit("points", self.points);
    visit("mobileControl", self.mobileControl);
    visit("checkpoints", self.checkpoints);
    visit("player", self.player);
    visit("enemy", self.enemy);
    visit("directionArrow", self.directionArrow);
    visit("check", self.check);
    visit("enemydistace", self.enemydistace);
    visit("disText", self.disText);
    visit("positionDisText", self.positionDisText);
    visit("car", self.car);
    visit("DisCompare", self.DisCompare);
    visit("Names", self.Names);
    visit("youWin", self.youWin);
    visit("youLose", self.youLose);
    visit("BG", self.BG);
    visit("restart", self.restart);
    visit("exit", self.exit);
    visit("pause", self.pause);
    visit("mobileController", self.mobileController);
    visit("timeLeft", self.timeLeft);
    visit("timerText", self.timerText);
    visit("checkTime", self.checkTime);
    visit("levelCompletePanel", self.levelCompletePanel);
    visit("speedText", self.speedText);
    visit("gearText", self.gearText);
    visit("winCashText", self.winCashText);
    visit("gamePlayText", self.gamePlayText);
    visit("TotalCashText", self.TotalCashText);
    visit("checkPointCashText", self.checkPointCashText);
    visit("speedLights", self.speedLights);
    visit("callOnce", self.callOnce);
  }

  static constexpr float kFirstPassDelay = 1.0f;  ///< seconds from scene start to the first pass
  static constexpr float kPassInterval = 2.0f;    ///< seconds between passes
  static constexpr float kNeutralTorque = 2700.0f;

 private:
  // Frame step pieces.
  void UpdateCheckpointChain();
  void UpdateDriveReadouts();
  void UpdateSurvival();  // the countdown and, when a check comes due, who is out

  // PositionCheck's two passes.
  void RankingPass();
  RankingInput RankingNow() const;       // what this pass ranks by
  void ApplyRubberBands(const std::vector<RubberBand>& rubberBands);
  void ResultsPass();

  // The current checkpoint, or null when it was taken, destroyed or the index is past the list.
  host::SceneObject* CurrentCheckpoint() const;
  host::SceneObject* ChosenVehicle() const;
  // Catches up with a moved index: shows the checkpoint that became current.
  void ShowNewCheckpoint();
  void HideDriveHud();
  void ShowEndButtons();  // restart and exit in, pause and the second control out
  void SetOpponentTorque(int opponent, float torque);
  RaceReport* Report() const;
  ResultsPanel Results() const;  ///< the results panel's parts, as the level wired them

  static std::string PlayerName();  ///< the stored "Name", "Player" until one is saved
};

}  // namespace race
