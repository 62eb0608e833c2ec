// Level1's race part as built: the gates along the real track, the race director's references,
// the objects it hands to the intro and the pause actions, and the HUD's layout on a landscape
// phone screen.

#include <string>
#include <utility>
#include <vector>

#include "host/physics/box_collider.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_builder.h"
#include "level1_race_fixture.h"
#include "race/animation_play_at_start.h"
#include "race/checkpoint_collect.h"
#include "race/pause_menu.h"
#include "race/race_complete.h"
#include "race/race_report.h"
#include "scenes/level1/level1_race_config.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"

namespace level1_race_test {
namespace {

using race::checkpointDistance;

// Checks the shipped file's numbers, then feeds the parser bad input: a value it cannot use must
// leave the built-in one in place, and so must text that is not TOML at all.
TEST(Level1RaceConfigTest, ShippedDataReadsAndBadValuesKeepTheBuiltInOnes) {
  const scenes::Level1RaceConfig shipped = scenes::LoadLevel1RaceConfig(scenes::Level1RaceConfigFile());
  EXPECT_EQ(shipped.laps, 3);
  EXPECT_FLOAT_EQ(shipped.gates.width, 16.0f);
  EXPECT_FLOAT_EQ(shipped.gates.height, 6.0f);
  EXPECT_FLOAT_EQ(shipped.gates.depth, 2.0f);

  // This text is well-formed TOML, so what is refused here is the values: no laps, a negative
  // width and a colour given by name.
  const scenes::Level1RaceConfig bad =
      scenes::ParseLevel1RaceConfig("[race]\nlaps = 0\n[gates]\nwidth = -3\n[colours]\nwin = \"gold\"\n");
  // A default-constructed config carries the built-in values, so these checks keep holding when a
  // default is changed.
  const scenes::Level1RaceConfig builtIn;
  EXPECT_EQ(bad.laps, builtIn.laps);
  EXPECT_FLOAT_EQ(bad.gates.width, builtIn.gates.width);
  EXPECT_EQ(bad.colours.win, builtIn.colours.win);
  EXPECT_EQ(scenes::ParseLevel1RaceConfig("not toml [").laps, builtIn.laps);
}

// Compares the built gates with the track layout and the race data, both read here afresh, so
// moving a station or changing the lap count needs no edit in this test.
TEST_F(Level1RaceScene, CheckpointGatesStandAtTheStationsLapAfterLapWithTheFinishLast) {
  Build("race");
  const scenes::TrackLayout& layout = scenes::Level1Layout();
  const scenes::Level1RaceConfig config = scenes::LoadLevel1RaceConfig(scenes::Level1RaceConfigFile());
  const checkpointDistance& d = director();
  const size_t stations = layout.checkpoints.size();
  // Each station gets one gate per lap and the finish adds one: 5 stations and 3 laps would give 5
  // * 3 + 1 = 16. An ASSERT, because the loop below relies on this order and length.
  ASSERT_EQ(d.checkpoints.size(), stations * static_cast<size_t>(config.laps) + 1);

  // Stops before the last entry, which is the finish. Adding to n instead of subtracting from the
  // unsigned size avoids a wrap-around on an empty list.
  for (size_t n = 0; n + 1 < d.checkpoints.size(); ++n) {
    SCOPED_TRACE("checkpoint " + std::to_string(n));
    const host::SceneObject& gate = *d.checkpoints[n];
    EXPECT_EQ(gate.activeSelf(), n == 0);  // only the first is shown at the start
    EXPECT_NE(gate.GetComponent<race::CheckpointCollect>(), nullptr);
    const auto* box = gate.GetComponent<host::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    // Width, height and depth of the shipped gates in x, y, z order; unlike the lap count these
    // are written out, so a new gate size in the data has to be entered here too.
    EXPECT_EQ(box->size, host::Vec3(16, 6, 2));
    // The index starts over on each lap: with 5 stations, gate 7 stands at station 2.
    const scenes::RouteStation& station = layout.checkpoints[n % stations];
    EXPECT_LT(host::math::Distance(gate.transform().position(), station.position), 1e-3f);
    // For unit vectors the dot product is the cosine of the angle between them, so 0.999 allows
    // about 2.6 degrees.
    EXPECT_GT(host::math::Dot(gate.transform().forward(), station.forward), 0.999f);
  }
  const host::SceneObject& finish = *d.checkpoints.back();
  EXPECT_EQ(finish.name(), "FinishLine");
  EXPECT_FALSE(finish.activeSelf());  // counts only once the last checkpoint is taken
  EXPECT_NE(finish.GetComponent<race::RaceComplete>(), nullptr);
  EXPECT_LT(host::math::Distance(finish.transform().position(), layout.finish.position), 1e-3f);
  // The banner is a separate object from the finish trigger and is already active while the
  // trigger still is not.
  EXPECT_TRUE(Find("RaceGates/FinishBanner").activeSelf());
}

TEST_F(Level1RaceScene, TheDirectorIsWiredToTheVehiclesAndEveryHudElement) {
  Build("race");
  const checkpointDistance& d = director();
  // The slots are compared by identity, so two vehicles swapped between them fail as surely as a
  // missing one.
  EXPECT_EQ(d.player[0].Get(), scene().FindByName("Dodge2"));
  EXPECT_EQ(d.player[1].Get(), scene().FindByName("Dodge"));
  const char* opponents[] = {"DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(d.enemy[k].Get(), scene().FindByName(opponents[k])) << k;

  // Each reference is reduced to whether it is set and paired with its name, so a single loop can
  // say which one is missing.
  const std::vector<std::pair<const char*, bool>> references = {
      {"points", bool(d.points)},           {"mobileControl", bool(d.mobileControl)},
      {"directionArrow", bool(d.directionArrow)}, {"disText", bool(d.disText)},
      {"youWin", bool(d.youWin)},           {"youLose", bool(d.youLose)},
      {"BG", bool(d.BG)},                   {"restart", bool(d.restart)},
      {"exit", bool(d.exit)},               {"pause", bool(d.pause)},
      {"mobileController", bool(d.mobileController)}, {"timerText", bool(d.timerText)},
      {"levelCompletePanel", bool(d.levelCompletePanel)}, {"speedText", bool(d.speedText)},
      {"gearText", bool(d.gearText)},       {"winCashText", bool(d.winCashText)},
      {"gamePlayText", bool(d.gamePlayText)}, {"TotalCashText", bool(d.TotalCashText)},
      {"checkPointCashText", bool(d.checkPointCashText)},
  };
  for (const auto& [name, set] : references) EXPECT_TRUE(set) << name;
  for (const auto& label : d.positionDisText) EXPECT_TRUE(label);
  for (const auto& light : d.speedLights) EXPECT_TRUE(light);
  // The director must hold the HUD's own button, not merely some object.
  EXPECT_EQ(d.pause.Get(), &Find("HUD/PauseButton"));
  // The arrow rides in front of the main camera.
  EXPECT_EQ(d.directionArrow->transform().parent(), &host::Camera::main()->transform());
  EXPECT_NE(Find("RaceDirector").GetComponent<race::RaceReport>(), nullptr);
}

// The director, the intro and the pause actions each keep their own references. They have to point
// at the same objects, or one of them would switch something the others do not look at.
TEST_F(Level1RaceScene, TheIntroAndThePauseActionsShowAndHideTheRacePartsObjects) {
  Build("race");
  const checkpointDistance& d = director();
  const auto* intro = Find("StartSequence").GetComponent<race::AnimationPlayAtStart>();
  EXPECT_EQ(intro->arrow, d.directionArrow);
  EXPECT_EQ(intro->mobileControl, d.mobileControl);
  EXPECT_EQ(intro->positionPanel.Get(), &Find("HUD/PositionPanel"));
  const auto* actions = Find("GameManager").GetComponent<race::PauseMenu>();
  EXPECT_EQ(actions->mobileControls, d.mobileControl);
  EXPECT_EQ(actions->levelComplete, d.levelCompletePanel);
  // The whole list is compared, so a second listener, or the same one bound twice, fails as well.
  EXPECT_EQ(d.restart->GetComponent<host::Button>()->onClick.listenerNames(), std::vector<std::string>{"PauseMenu.Reset"});
  EXPECT_EQ(d.exit->GetComponent<host::Button>()->onClick.listenerNames(), std::vector<std::string>{"PauseMenu.Exit"});
}

// Builds the level three times in one test, so each build also has to replace the rules left by
// the one before.
TEST_F(Level1RaceScene, TheTimerIsOnlyInSightInSurvival) {
  for (const char* rules : {"race", "checkpoint", "survival"}) {
    Build(rules);
    // The timer's own flag is read, because a hidden parent would make it inactive in the
    // hierarchy under any rules.
    EXPECT_EQ(director().timerText->gameObject().activeSelf(), std::string(rules) == "survival") << rules;
  }
}

// Every element a thumb or an eye needs stays on the 1280 x 720 screen and clear of the others.
TEST_F(Level1RaceScene, HudElementsFitTheLandscapeScreenWithoutOverlapping) {
  // Survival is the rule set that has the timer in sight, so its place on the screen matters here.
  Build("survival");
  const char* paths[] = {"HUD/PositionCamera",          "HUD/PauseButton",
                         "HUD/Distance",                "HUD/Timer",
                         "HUD/PositionPanel",           "HUD/SpeedCluster",
                         "HUD/MobileControl/SteerLeft", "HUD/MobileControl/SteerRight",
                         "HUD/MobileControl/MobileController/Brake",
                         "HUD/MobileControl/MobileController/Accelerate"};
  std::vector<std::pair<std::string, host::UiRect>> rects;
  for (const char* path : paths) rects.emplace_back(path, host::RectOf(Find(path)).WorldRect());
  for (const auto& [name, r] : rects) {
    EXPECT_GE(r.min.x, 0.0f) << name;
    EXPECT_GE(r.min.y, 0.0f) << name;
    EXPECT_LE(r.max.x, 1280.0f) << name;
    EXPECT_LE(r.max.y, 720.0f) << name;
  }
  // Starting b at a + 1 checks each pair once and never an element against itself: 10 elements
  // make 45 pairs.
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b) {
      const host::UiRect& p = rects[a].second;
      const host::UiRect& q = rects[b].second;
      // Two rectangles are clear of each other when one ends before the other begins on at least
      // one axis. Touching is allowed: one ending at x = 200 and one starting at 200 count as
      // apart.
      const bool apart = p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y || q.max.y <= p.min.y;
      EXPECT_TRUE(apart) << rects[a].first << " overlaps " << rects[b].first;
    }
  }
  for (const auto& control : {"SteerLeft", "SteerRight"}) {
    const host::UiRect r = host::RectOf(Find(std::string("HUD/MobileControl/") + control)).WorldRect();
    EXPECT_GE(r.max.x - r.min.x, 120.0f) << control << " is too small for a thumb";
  }
}

}  // namespace
}  // namespace level1_race_test
