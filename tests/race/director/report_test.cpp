// The race report of automation runs, and the director's own description in state dumps.

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "director_fixture.h"
#include "host/core/frame_stats.h"
#include "host/core/services.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"
#include "support/field_reader.h"
#include "support/temp_folder.h"
#include "support/listed_fields.h"

namespace director_tests {
namespace {

using race::checkpointDistance;
using Json = nlohmann::json;

// Adds a report path inside a temporary folder to the director's race, and ways to read back what
// was written there.
class ReportTest : public DirectorTest {
 protected:
  // The report component is created while the scene is built, so path and seed can be set only
  // after StartRace has returned.
  void StartReportedRace(Rules rules) {
    StartRace(rules);
    report->path = folder.path() / "race.json";
    report->seed = 7;
  }
  // A missing or empty file leaves the text empty, and parsing that throws, so the test fails
  // here. This Json type sorts its keys, so tests that depend on their order parse with
  // ordered_json.
  Json Read() const {
    std::ifstream file(folder.path() / "race.json");
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
  }
  bool Written() const { return std::filesystem::exists(folder.path() / "race.json"); }
  testing_support::TempFolder folder{"race-report"};
};

TEST_F(ReportTest, TheResultsPassWritesTheWholeRace) {
  store().SetInt(progress::kCoins, 40);
  StartReportedRace(Rules::Race);
  PlaceField(10.0f, {60.0f, 70.0f, 80.0f, 90.0f});
  RunUntil(3.5);
  // Set after the pass at 3 seconds and long after the scene start, which would have cleared them.
  checkpointDistance::checkpointScorePlayer = 1;
  checkpointDistance::checkpointScoreEnemy2 = 2;
  // Two ranking passes have run by now, and neither may have written the report.
  EXPECT_FALSE(Written());
  // The flag alone does not end the race; the next pass, due at 5 seconds, sees it and becomes the
  // results pass.
  checkpointDistance::gameComplete = true;
  RunUntil(5.1);
  ASSERT_TRUE(Written());

  const Json r = Read();
  // The exact count makes the test fail when an entry is added that nothing below checks.
  EXPECT_EQ(r.size(), 12u);
  EXPECT_EQ(r["rules"], "race");
  EXPECT_EQ(r["sceneMode"], "race");
  EXPECT_EQ(r["vehicle"], 1);
  EXPECT_EQ(r["seed"], 7);
  // Asserted and not just expected, because the lines below index into the array.
  ASSERT_EQ(r["passes"].size(), 2u);  // at 1 and 3 seconds; the one at 5 was the results
  EXPECT_NEAR(r["passes"][0]["gameTime"].get<double>(), 1.0, 0.02);
  EXPECT_EQ(r["passes"][1]["names"], (Json{"Player", "Johnethan", "Micheal", "Adam", "Alex"}));
  EXPECT_EQ(r["passes"][1]["values"], (Json{10.0, 60.0, 70.0, 80.0, 90.0}));
  EXPECT_EQ(r["checkpointScores"], (Json{{"player", 1}, {"Johnethan", 0}, {"Micheal", 2}, {"Adam", 0}, {"Alex", 0}}));
  EXPECT_EQ(r["eliminations"], Json::array());
  EXPECT_TRUE(r["finishFirst"].is_null());  // nothing crossed a finish line here
  EXPECT_EQ(r["result"], "win");
  // A won race credits 1000 plus 10 for the one checkpoint, hence the total of 1010. Added to the
  // 40 coins stored at the start, this gives 1050.
  EXPECT_EQ(r["panel"], (Json{{"winCash", "Game Win : 500"},
                              {"gamePlay", "Game Complete : 100"},
                              {"totalCash", "Total Cash : 1010"},
                              {"checkPointCash", "Check Point Collected : 1*10"}}));
  EXPECT_EQ(r["coinsBefore"], 40);
  EXPECT_EQ(r["coinsAfter"], 1050);
}

TEST_F(ReportTest, KeysComeInTheDocumentedOrder) {
  StartReportedRace(Rules::Checkpoint);
  // Unloading the scenes must write the report even though no results pass has run.
  engine.engine().scenes().UnloadAll();
  std::ifstream file(folder.path() / "race.json");
  std::stringstream text;
  text << file.rdbuf();
  // Parsed with ordered_json, which keeps the order of the text; the plain type would sort the
  // keys and hide a change.
  const nlohmann::ordered_json r = nlohmann::ordered_json::parse(text.str());
  std::vector<std::string> keys;
  for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"rules", "sceneMode", "vehicle", "seed", "passes", "checkpointScores",
                                            "eliminations", "finishFirst", "result", "panel", "coinsBefore",
                                            "coinsAfter"}));
}

TEST_F(ReportTest, EliminationsAreListedWithTheirTimes) {
  StartReportedRace(Rules::Survival);
  // The countdown starts at 65 seconds and the second elimination follows 30 seconds later, so
  // this stops just after two. In the default field Alex is last and goes first, then Adam.
  RunUntil(95.1);
  engine.engine().scenes().UnloadAll();  // the run ends before any result
  const Json r = Read();
  EXPECT_EQ(r["rules"], "survival");
  // The entries are read by index next, so a wrong count has to end the test here.
  ASSERT_EQ(r["eliminations"].size(), 2u);
  EXPECT_EQ(r["eliminations"][0]["name"], "Alex");
  EXPECT_NEAR(r["eliminations"][0]["gameTime"].get<double>(), 65.0, 0.05);
  EXPECT_EQ(r["eliminations"][1]["name"], "Adam");
  EXPECT_NEAR(r["eliminations"][1]["gameTime"].get<double>(), 95.0, 0.1);
  // Without results the entry is still there but null, and the panel lines are present as empty
  // strings.
  EXPECT_TRUE(r["result"].is_null());
  EXPECT_EQ(r["panel"]["totalCash"], "");
}

TEST_F(ReportTest, NothingChangesAfterTheResults) {
  StartReportedRace(Rules::Race);
  // The pass at one second is over, so the race ends at the one due at 3 seconds.
  RunUntil(2.0);
  checkpointDistance::gameComplete = true;
  RunUntil(3.1);
  ASSERT_TRUE(Written());
  // Taken once the results are in; everything after this line tries to change the report.
  const std::string first = report->ToJson();
  checkpointDistance::checkpointScoreEnemy1 = 5;  // a later checkpoint
  report->RecordFinish(9.0, "enemy1");
  // Unloading is the other moment at which a report is written, so it could replace the file with
  // the later values.
  engine.engine().scenes().UnloadAll();
  std::ifstream file(folder.path() / "race.json");
  std::stringstream text;
  text << file.rdbuf();
  // Compares the raw text, so a change in formatting or key order would fail as well.
  EXPECT_EQ(text.str(), first);
}

// Free ride without --report runs without end: its standings passes must not pile up.
TEST_F(ReportTest, WithoutAFileNoStandingsPassIsKept) {
  StartRace(Rules::Race);
  ASSERT_TRUE(report->path.empty());
  RunUntil(9.5);
  EXPECT_EQ(Json::parse(report->ToJson())["passes"].size(), 0u);
  report->path = folder.path() / "race.json";  // the same run with a file keeps its passes again
  RunUntil(13.5);
  EXPECT_EQ(Json::parse(report->ToJson())["passes"].size(), 2u);
}

// A run with --frame-stats provides its frame statistics; the report then ends with them, in
// milliseconds, the first frame left out of the summary.
TEST_F(ReportTest, FrameStatisticsComeLastWhenTheRunCollectsThem) {
  host::FrameStats stats;
  // Without the first frame, 16, 17, 18 and 70 remain: the median is (17 + 18) / 2 = 17.5, and 70
  // is both the worst and the only one above 50. Its number 4 counts the first frame as 0.
  for (double seconds : {0.400, 0.016, 0.017, 0.018, 0.070}) stats.Add(seconds);
  // Declared after the statistics it points to, so it is destroyed before them. It has to be in
  // place when the report is turned into text.
  host::ScopedService<host::FrameStats> provided(&stats);
  StartReportedRace(Rules::Race);
  const nlohmann::ordered_json r = nlohmann::ordered_json::parse(report->ToJson());
  // Stepping back from the end reaches the last key, which has a meaning only because ordered_json
  // keeps the order of the text.
  ASSERT_EQ((--r.end()).key(), "frames");
  EXPECT_EQ(r["frames"], (nlohmann::ordered_json{{"count", 4}, {"medianMs", 17.5}, {"p99Ms", 70.0}, {"worstMs", 70.0},
                               {"worstFrame", 4}, {"over50ms", 1}, {"firstMs", 400.0}}));
}

TEST_F(ReportTest, WithoutFrameStatisticsTheReportHasNoFrames) {
  StartReportedRace(Rules::Race);
  // The entry must be absent, not null, unlike a finish or result that has not happened.
  EXPECT_FALSE(Json::parse(report->ToJson()).contains("frames"));
}

TEST_F(DirectorTest, DescribesEveryFieldAndTheStatics) {
  StartRace(Rules::Race);
  testing_support::ExpectDescribesItsFieldList(*director);
  const testing_support::FieldReader fields(*director);
  // Names the rest of the game reads by (the statics, the standings, the ad's once-flag).
  for (const char* name : {"i", "checkpointScorePlayer", "simpleRace", "survivalRace", "enemydistace", "DisCompare",
                           "Names", "callOnce"}) {
    EXPECT_TRUE(fields.Has(name)) << name;
  }
  EXPECT_EQ(fields.Number("simpleRace"), 1.0);
  EXPECT_EQ(fields.Number("timeLeft"), 65.0);
}

}  // namespace
}  // namespace director_tests
