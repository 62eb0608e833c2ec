// Paying out a finished race: the outcome from the standings, the cash lines, the coins and the
// result in the report.

#include "race/race_payout.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "race/race_report.h"
#include "support/test_engine.h"

namespace race {
namespace {

TEST(OutcomeOfTest, ThePlayerLeadingIsAWinAndTheRestIsCarriedOver) {
  struct Case {
    StandingNames names;
    bool won;
  };
  for (const Case& c : {Case{{"Dusty", "Alex", "Adam", "Micheal", "Johnethan"}, true},
                        Case{{"Alex", "Dusty", "Adam", "Micheal", "Johnethan"}, false},
                        Case{{"Alex", "Adam", "Micheal", "Johnethan", "Dusty"}, false}}) {
    const RaceOutcome outcome = OutcomeOf(c.names, "Dusty", true, 4);
    EXPECT_EQ(outcome.won, c.won) << c.names[0];
    EXPECT_TRUE(outcome.freeRide);
    EXPECT_EQ(outcome.checkpoints, 4);
  }
}

class RacePayoutTest : public ::testing::Test {
 protected:
  RacePayoutTest() {
    panel.winCashText = &Label("WinCash");
    panel.gamePlayText = &Label("GamePlay");
    panel.totalCashText = &Label("TotalCash");
    panel.checkPointCashText = &Label("CheckPointCash");
    engine.store().SetInt(progress::kCoins, 250);
  }
  host::Text& Label(const char* name) {
    host::SceneObject& object = scene.CreateObject(name);
    object.SetActive(false);
    return object.AddComponent<host::Text>();
  }
  int Coins() { return engine.store().GetInt(progress::kCoins, 0); }

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Results");
  ResultsPanel panel;
};

TEST_F(RacePayoutTest, AWinIsCreditedOnceWithItsCheckpointsAndRecordedWithThePanelLines) {
  RaceReport& report = scene.CreateObject("Director").AddComponent<RaceReport>();
  const int credited = RacePayout(panel, &report).Pay({true, false, 3});
  EXPECT_EQ(credited, 1030);
  EXPECT_EQ(Coins(), 250 + 1030);
  EXPECT_EQ(panel.totalCashText->text, "Total Cash : 1030");
  EXPECT_TRUE(panel.totalCashText->gameObject().activeSelf());

  const auto json = nlohmann::json::parse(report.ToJson());
  EXPECT_EQ(json.at("result"), "win");
  EXPECT_EQ(json.at("panel").at("totalCash"), "Total Cash : 1030");
  EXPECT_EQ(json.at("panel").at("winCash"), panel.winCashText->text);
  EXPECT_EQ(json.at("panel").at("checkPointCash"), "Check Point Collected : 3*10");
}

TEST_F(RacePayoutTest, ALossWithoutAReportIsStillPaid) {
  const int credited = RacePayout(panel, nullptr).Pay({false, false, 0});
  EXPECT_EQ(credited, 100);
  EXPECT_EQ(Coins(), 350);
  EXPECT_EQ(panel.winCashText->text, "Game Win : 0");
}

}  // namespace
}  // namespace race
