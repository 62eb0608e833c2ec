// Who a survival check puts out, from the standings alone, and what it changes on screen.

#include "race/survival_eliminations.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace race {
namespace {

const StandingNames kPlayerLeads{"Dusty", "Johnethan", "Micheal", "Adam", "Alex"};
const StandingNames kPlayerThird{"Adam", "Alex", "Dusty", "Micheal", "Johnethan"};

struct JudgeCase {
  const char* label;
  int period;
  StandingNames names;
  SurvivalOutcome outcome;
  const char* name;
  int opponent;
};

class JudgeSurvivalCheckTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeSurvivalCheckTest, LooksAtTheSlotOfThePeriod) {
  const JudgeCase& c = GetParam();
  const SurvivalVerdict verdict = JudgeSurvivalCheck(c.period, c.names, "Dusty");
  EXPECT_EQ(verdict.outcome, c.outcome);
  EXPECT_EQ(verdict.name, c.name);
  EXPECT_EQ(verdict.opponent, c.opponent);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, JudgeSurvivalCheckTest,
    ::testing::Values(
        JudgeCase{"FirstCheckTakesTheLast", 1, kPlayerLeads, SurvivalOutcome::OpponentOut, "Alex", 3},
        JudgeCase{"SecondCheckTakesFourth", 2, kPlayerLeads, SurvivalOutcome::OpponentOut, "Adam", 2},
        JudgeCase{"ThirdCheckTakesThird", 3, kPlayerLeads, SurvivalOutcome::OpponentOut, "Micheal", 1},
        JudgeCase{"FinalCheckWithThePlayerAheadIsAWin", 4, kPlayerLeads, SurvivalOutcome::PlayerSurvived,
                  "Johnethan", -1},
        JudgeCase{"ThirdCheckFindsThePlayer", 3, kPlayerThird, SurvivalOutcome::PlayerOut, "Dusty", -1},
        JudgeCase{"FinalCheckWithThePlayerSecondIsALoss", 4,
                  StandingNames{"Adam", "Dusty", "Alex", "Micheal", "Johnethan"}, SurvivalOutcome::PlayerOut, "Dusty",
                  -1},
        // Once the third check passed the player, the final one still only looks at second.
        JudgeCase{"FinalCheckIgnoresTheLeader", 4, kPlayerThird, SurvivalOutcome::PlayerSurvived, "Alex", -1},
        JudgeCase{"AnUnknownNameIsNobody", 1, StandingNames{"Dusty", "Johnethan", "Micheal", "Adam", ""},
                  SurvivalOutcome::Nobody, "", -1},
        JudgeCase{"NoCheckBeforeTheFirstPeriod", 0, kPlayerLeads, SurvivalOutcome::Nobody, "", -1},
        JudgeCase{"NoCheckAfterTheSurvivalRules", 5, kPlayerLeads, SurvivalOutcome::Nobody, "", -1}),
    [](const ::testing::TestParamInfo<JudgeCase>& param) { return std::string(param.param.label); });

TEST(SurvivalVerdictTest, OnlyThePlayerOutOrSurvivingEndsTheRaceAndOnlySomeoneOutIsAnElimination) {
  struct Case {
    SurvivalOutcome outcome;
    bool endsRace;
    bool eliminates;
  };
  for (const Case& c : {Case{SurvivalOutcome::Nobody, false, false}, Case{SurvivalOutcome::OpponentOut, false, true},
                        Case{SurvivalOutcome::PlayerOut, true, true}, Case{SurvivalOutcome::PlayerSurvived, true, false}}) {
    const SurvivalVerdict verdict{c.outcome, "", -1};
    EXPECT_EQ(verdict.EndsRace(), c.endsRace) << static_cast<int>(c.outcome);
    EXPECT_EQ(verdict.Eliminates(), c.eliminates) << static_cast<int>(c.outcome);
  }
}

class SurvivalScreenTest : public ::testing::Test {
 protected:
  SurvivalScreenTest() {
    youWin = &Object("YouWin", false);
    youLose = &Object("YouLose", false);
    background = &Object("BG", false);
    timer = &Object("Timer", true).AddComponent<host::Text>();
    for (size_t k = 0; k < opponents.size(); ++k) opponents[k] = &Object(("Opponent" + std::to_string(k)).c_str(), true);
  }
  host::SceneObject& Object(const char* name, bool shown) {
    host::SceneObject& object = scene.CreateObject(name);
    object.SetActive(shown);
    return object;
  }
  SurvivalScreen Screen() const { return {youWin, youLose, background, timer, opponents}; }
  int OpponentsShown() const {
    int shown = 0;
    for (const auto& opponent : opponents) shown += opponent->activeSelf() ? 1 : 0;
    return shown;
  }

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Survival");
  host::Ref<host::SceneObject> youWin, youLose, background;
  host::Ref<host::Text> timer;
  std::array<host::Ref<host::SceneObject>, 4> opponents;
};

TEST_F(SurvivalScreenTest, AnOpponentOutLeavesTheTrackAndTheRestStays) {
  ShowSurvivalVerdict(Screen(), {SurvivalOutcome::OpponentOut, "Adam", 2});
  EXPECT_FALSE(opponents[2]->activeSelf());
  EXPECT_EQ(OpponentsShown(), 3);
  EXPECT_TRUE(timer->gameObject().activeSelf());
  EXPECT_FALSE(youWin->activeSelf());
  EXPECT_FALSE(youLose->activeSelf());
}

TEST_F(SurvivalScreenTest, ThePlayerOutGetsTheLoseBannerOverItsBackgroundAndTheTimerGoes) {
  ShowSurvivalVerdict(Screen(), {SurvivalOutcome::PlayerOut, "Dusty", -1});
  EXPECT_TRUE(youLose->activeSelf());
  EXPECT_TRUE(background->activeSelf());
  EXPECT_FALSE(youWin->activeSelf());
  EXPECT_FALSE(timer->gameObject().activeSelf());
  EXPECT_EQ(OpponentsShown(), 4);
}

TEST_F(SurvivalScreenTest, ThePlayerWhoSurvivedSeesTheWinBannerAlone) {
  ShowSurvivalVerdict(Screen(), {SurvivalOutcome::PlayerSurvived, "Johnethan", -1});
  EXPECT_TRUE(youWin->activeSelf());
  EXPECT_FALSE(youLose->activeSelf());
  EXPECT_FALSE(background->activeSelf());
  EXPECT_FALSE(timer->gameObject().activeSelf());
  EXPECT_EQ(OpponentsShown(), 0);
}

TEST_F(SurvivalScreenTest, NobodyOutChangesNothing) {
  ShowSurvivalVerdict(Screen(), {});
  EXPECT_EQ(OpponentsShown(), 4);
  EXPECT_TRUE(timer->gameObject().activeSelf());
  EXPECT_FALSE(youWin->activeSelf());
  EXPECT_FALSE(youLose->activeSelf());
}

}  // namespace
}  // namespace race
