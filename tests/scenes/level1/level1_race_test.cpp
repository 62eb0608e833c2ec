// The computer drives all six quad bikes three laps round the real Level1 track.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/core/time.h"
#include "host/math/noise.h"
#include "race_watch.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/track_layout.h"
#include "support/test_engine.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/vehicle_rescue.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using level1_test::RaceWatch;
using level1_test::RiderRecord;

constexpr int kLaps = 3;
constexpr double kGiveUpAfter = 900.0;  // game seconds; three laps take a fraction of this
constexpr float kCrawlMph = 2.0f;
constexpr double kStartGrace = 5.0;     // seconds after the start before crawling counts as stuck

const std::vector<std::string> kVehicles{"Dodge2", "Dodge", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3",
                                         "DodgeOpponent4"};

// Both player bikes are built on the pole slot, one hidden. To race all six, vehicle 2 takes the
// free slot at the back of the grid.
void PutVehicle2OnTheFreeSlot(host::Scene& scene) {
  const scenes::RouteStation& slot = scenes::Level1Layout().startGrid.back();
  host::SceneObject& dodge = *scene.FindByName("Dodge");
  const float rideHeight = dodge.transform().position().y - scenes::Level1Layout().startGrid.front().position.y;
  dodge.transform().SetPositionAndRotation(slot.position + host::Vec3(0, rideHeight, 0), slot.rotation());
  dodge.SetActive(true);
}

void ReleaseEveryone(host::Scene& scene) {
  for (const std::string& name : kVehicles) {
    host::SceneObject& v = *scene.FindByName(name);
    v.GetComponent<vehicle::CarAIControl>()->SetEnabled(true);
    v.GetComponent<vehicle::WaypointProgressTracker>()->SetEnabled(true);
  }
}

void Report(const RaceWatch& watch, float allowed) {
  std::printf("%-16s %9s %9s %9s %9s %10s %9s\n", "vehicle", "lap 1", "lap 2", "lap 3", "total", "worst dev", "crawl");
  for (const RiderRecord& r : watch.riders()) {
    const std::vector<double> laps = r.LapTimes();
    std::printf("%-16s", r.name.c_str());
    for (int i = 0; i < kLaps; ++i) std::printf(" %8.2fs", i < static_cast<int>(laps.size()) ? laps[i] : 0.0);
    std::printf(" %8.2fs %9.2fm %8.2fs\n", r.finishTimes.empty() ? 0.0 : r.finishTimes.back(), r.worstDeviation,
                r.longestCrawl);
  }
  float worst = 0;
  for (const RiderRecord& r : watch.riders()) worst = std::max(worst, r.worstDeviation);
  std::printf("worst deviation from the centreline: %.2f m (allowed %.2f m for at most 2 s)\n", worst, allowed);
}

// A race with the opponents, the computer driving the player's bike as well.
class Level1RaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::math::Random::Shared().Seed(2026);
    scenes::LaunchOptions race;
    race.sceneMode = "race";
    race.vehicle = 1;
    race.autopilot = true;
    scenes::ApplyLaunchOptions(race);
  }
  void TearDown() override {
    scenes::LaunchOptions menuDefaults;  // free ride with vehicle 1, as at process start
    menuDefaults.sceneMode = "freeride";
    menuDefaults.vehicle = 1;
    scenes::ApplyLaunchOptions(menuDefaults);
  }

  testing_support::TestEngine engine_;
};

TEST_F(Level1RaceTest, SixComputerDriversRaceThreeCloseCleanLaps) {
  host::Scene& scene = engine_.Load("Level1", scenes::BuildLevel1Scene);
  engine_.Frames(1);  // the level manager shows the chosen bike and the opponents
  // The fences are left out: the drivers must keep to the road on their own.
  scene.FindByName("RaceBounds")->SetActive(false);
  PutVehicle2OnTheFreeSlot(scene);
  ReleaseEveryone(scene);

  const scenes::TrackLayout& layout = scenes::Level1Layout();
  const float allowed = 0.5f * layout.config.road.width + 2.0f;
  RaceWatch watch(layout, allowed, kCrawlMph, kStartGrace);
  for (const std::string& name : kVehicles) watch.Add(name, *scene.FindByName(name));

  while (!watch.AllFinished(kLaps) && host::Time::GameTime() < kGiveUpAfter) {
    engine_.Frames(1);
    watch.Observe(host::Time::GameTime());
  }
  Report(watch, allowed);

  for (const RiderRecord& r : watch.riders()) {
    SCOPED_TRACE(r.name);
    ASSERT_GE(static_cast<int>(r.finishTimes.size()), kLaps) << "did not finish three laps";
    EXPECT_LE(r.longestOffRoad, 2.0) << "off the road for too long";
    EXPECT_LE(r.longestCrawl, 5.0) << "stuck";
    EXPECT_EQ(r.vehicle->GetComponent<vehicle::VehicleRescue>()->rescues(), 0) << "a bike that races is never put back";
  }
  // Lap by lap the six stay close: the first lap includes the standing start for everyone.
  for (int lap = 0; lap < kLaps; ++lap) {
    double fastest = 1e9, slowest = 0;
    for (const RiderRecord& r : watch.riders()) {
      fastest = std::min(fastest, r.LapTimes()[static_cast<size_t>(lap)]);
      slowest = std::max(slowest, r.LapTimes()[static_cast<size_t>(lap)]);
    }
    EXPECT_LE(slowest, 1.15 * fastest) << "lap " << lap + 1 << " spread from " << fastest << " s to " << slowest << " s";
  }
}

}  // namespace
