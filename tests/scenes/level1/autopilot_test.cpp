// The --autopilot option: the computer drives the player's bike from the moment its input is
// switched on.

#include "scenes/level1/autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/launch_options.h"
#include "support/game_run.h"
#include "support/temp_folder.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using level1_test::TrackAndVehicles;

class AutopilotTest : public TrackAndVehicles {
 protected:
  // The option has to be set before the base class prepares the track and vehicles, so that it is
  // already in force when the bikes are put together.
  void SetUp() override {
    scenes::LaunchOptions options;
    options.autopilot = true;
    scenes::ApplyLaunchOptions(options);
    TrackAndVehicles::SetUp();
  }
  // Default options are applied again, so the autopilot does not stay on for tests that follow.
  void TearDown() override { scenes::ApplyLaunchOptions({}); }
};

TEST_F(AutopilotTest, OnlyThePlayerBikesCarryIt) {
  for (const char* name : {"Dodge2", "Dodge"}) EXPECT_NE(Find(name).GetComponent<scenes::Autopilot>(), nullptr) << name;
  for (const auto& opponent : refs_.opponents) EXPECT_EQ(opponent->GetComponent<scenes::Autopilot>(), nullptr);
}

TEST_F(AutopilotTest, SwitchingThePlayerInputOnHandsTheBikeToTheComputer) {
  host::SceneObject& bike = Find("Dodge2");
  // A few frames pass with the input still off, so the starting position is taken from a bike that
  // is waiting on the grid.
  engine_.Frames(10);
  const host::Vec3 start = bike.transform().position();

  bike.GetComponent<vehicle::CarUserControl>()->SetEnabled(true);  // as the start sequence does
  // One frame is enough for the takeover: player input goes off again, and the computer driver and
  // its waypoint tracker come on.
  engine_.Frames(1);

  EXPECT_FALSE(bike.GetComponent<vehicle::CarUserControl>()->enabled());
  EXPECT_TRUE(bike.GetComponent<vehicle::CarAIControl>()->enabled());
  EXPECT_TRUE(bike.GetComponent<vehicle::WaypointProgressTracker>()->enabled());
  // Exactly one takeover: switching the input off again must not count as another.
  EXPECT_EQ(bike.GetComponent<scenes::Autopilot>()->takeOvers(), 1);

  engine_.Seconds(4.0f);
  EXPECT_GT(host::math::Distance(bike.transform().position(), start), 30.0f) << "the computer drives off";
  EXPECT_GT(bike.GetComponent<vehicle::CarController>()->CurrentSpeed(), 30.0f);
}

// --- the game program itself --------------------------------------------------------------------

testing_support::GameRun RunGame(const std::string& arguments) {
  return testing_support::RunGameProgram(DUSTLINE_EXE, arguments);
}

// Returns the first object of that name, or null. The pointer leads into the array passed in, so
// the parsed document must outlive it.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object.at("name") == name) return &object;
  }
  return nullptr;
}

// Works like FindObject() but matches the component's type; the result likewise points into
// `object`.
const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
  for (const auto& component : object.at("components")) {
    if (component.at("type") == type) return &component;
  }
  return nullptr;
}

TEST(AutopilotProgramTest, HeadlessRaceWithTheComputerDrivingThePlayer) {
  testing_support::TempFolder folder("autopilot");
  const auto script = folder.path() / "watch.script";
  const auto grid = folder.path() / "grid.json";
  const auto racing = folder.path() / "racing.json";
  // The dumps fall at about second 1 and second 25 (1 + 24). With the bikes released at second 15,
  // the first shows the grid and the second roughly ten seconds of driving.
  std::ofstream(script) << "wait 1\ndump " << grid.string() << "\nwait 24\ndump " << racing.string() << "\nquit\n";

  const testing_support::GameRun run = RunGame("--headless --scene Level1 --scene-mode race --autopilot --data-dir " +
                                (folder.path() / "data").string() + " --script " + script.string());
  // Stops here on failure, since the dumps read below may not exist after a run that broke off.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json onGrid = nlohmann::json::parse(std::ifstream(grid));
  // Both player vehicles and all four opponents must be listed.
  for (const char* name : {"Dodge2", "Dodge", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"}) {
    EXPECT_NE(FindObject(onGrid.at("objects"), name), nullptr) << name;
  }
  const nlohmann::json later = nlohmann::json::parse(std::ifstream(racing));
  // These are references into the two parsed documents, which therefore stay alive as named
  // variables.
  const nlohmann::json& before = *FindObject(onGrid.at("objects"), "Dodge2");
  const nlohmann::json& after = *FindObject(later.at("objects"), "Dodge2");
  // Even in the full program the input that the start sequence switched on has been taken over by
  // the computer.
  EXPECT_EQ(FindComponent(after, "CarUserControl")->at("enabled"), false);
  EXPECT_EQ(FindComponent(after, "CarAIControl")->at("enabled"), true);
  const auto p0 = before.at("position"), p1 = after.at("position");
  // Distance over the ground: elements 0 and 2 are x and z, and the height in element 1 is left
  // out, so a bike that only drops or bounces does not count as having moved.
  const double moved = std::hypot(p1[0].get<double>() - p0[0].get<double>(), p1[2].get<double>() - p0[2].get<double>());
  EXPECT_GT(moved, 100.0) << "released at second 15, the computer has raced off";
}

}  // namespace
