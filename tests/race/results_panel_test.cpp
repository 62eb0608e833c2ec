/*
 * Checks the two calls that fill the results panel: ShowResultBanner switches banner, background
 * and timer, and ShowCashLines writes the cash texts and returns the amount credited. The fixture
 * starts the objects in the opposite visibility to what a result should give, so a passing check
 * means the call changed them.
 */
#include "race/results_panel.h"

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace race {
namespace {

class ResultsPanelTest : public ::testing::Test {
 protected:
  ResultsPanelTest() {
    panel.youWin = &Hidden("YouWin");
    panel.youLose = &Hidden("YouLose");
    panel.background = &Hidden("BG");
    panel.timerText = &Label("Timer", true);
    panel.winCashText = &Label("WinCash", false);
    panel.gamePlayText = &Label("GamePlay", false);
    panel.totalCashText = &Label("TotalCash", false);
    panel.checkPointCashText = &Label("CheckPointCash", false);
  }
  host::SceneObject& Hidden(const char* name) {
    host::SceneObject& object = scene.CreateObject(name);
    object.SetActive(false);
    return object;
  }
  host::Text& Label(const char* name, bool shown) {
    host::SceneObject& object = scene.CreateObject(name);
    object.SetActive(shown);
    return object.AddComponent<host::Text>();
  }
  static bool Shown(const host::Ref<host::SceneObject>& object) { return object->activeSelf(); }
  // A text has no visibility of its own here; the object carrying it is what gets shown or hidden.
  static bool Shown(const host::Ref<host::Text>& label) { return label->gameObject().activeSelf(); }

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Results");
  ResultsPanel panel;
};

TEST_F(ResultsPanelTest, AWinShowsItsBannerOverTheBackgroundAndHidesTheTimer) {
  ShowResultBanner(panel, true);
  EXPECT_TRUE(Shown(panel.youWin));
  EXPECT_FALSE(Shown(panel.youLose));
  EXPECT_TRUE(Shown(panel.background));
  EXPECT_FALSE(Shown(panel.timerText));
  // Called on the same panel, after the win.
  ShowResultBanner(panel, false);
  EXPECT_TRUE(Shown(panel.youLose));
}

struct CashCase {
  const char* name;
  RaceOutcome outcome;
  int credited;
  const char* winLine;
};

// Joins the panel fixture with the parameter interface, so each outcome starts from a freshly
// built panel.
class ResultsPanelCashTest : public ResultsPanelTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(ResultsPanelCashTest, TheLinesAndTheTotalMatchWhatIsPaid) {
  const CashCase& c = GetParam();
  // Has to come first, since the checks below read what this call wrote.
  EXPECT_EQ(ShowCashLines(panel, c.outcome), c.credited);
  for (const auto* label : {&panel.winCashText, &panel.gamePlayText, &panel.totalCashText, &panel.checkPointCashText}) {
    EXPECT_TRUE(Shown(*label));
  }
  EXPECT_EQ(panel.winCashText->text, c.winLine);
  EXPECT_EQ(panel.gamePlayText->text, "Game Complete : 100");
  // The line shows the count and the rate unmultiplied, such as "3*10"; the product only enters
  // the total.
  EXPECT_EQ(panel.checkPointCashText->text, "Check Point Collected : " + std::to_string(c.outcome.checkpoints) + "*10");
  EXPECT_EQ(panel.totalCashText->text, "Total Cash : " + std::to_string(c.credited));
}

// For "Lost", 30 checkpoints at 10 give 300, and the 100 for completing makes 400. In free ride
// the win line reads 0 even after a win. The case names become part of the test names, so they
// must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultsPanelCashTest,
                         ::testing::Values(CashCase{"Won", {true, false, 3}, 1030, "Game Win : 500"},
                                           CashCase{"WonInFreeRide", {true, true, 0}, 500, "Game Win : 0"},
                                           CashCase{"Lost", {false, false, 30}, 400, "Game Win : 0"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace race
