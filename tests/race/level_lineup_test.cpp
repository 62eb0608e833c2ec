// Which bikes a level starts with, by the menu's selection, and what the minimap follows.

#include "race/level_lineup.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/ui/minimap_overlay.h"
#include "race/minimap_tracking.h"
#include "support/test_engine.h"

namespace race {
namespace {

struct LineupCase {
  const char* label;
  LevelSelection selection;
  std::optional<bool> vehicle2Shown;
  std::optional<bool> vehicle1Shown;
  std::optional<bool> opponentsShown;
  bool tourCamera;
  bool rideOnLastOpponent;
};

class LineupTest : public ::testing::TestWithParam<LineupCase> {};

TEST_P(LineupTest, TheSelectionDecidesTheBikesAndTheCamera) {
  const LineupCase& c = GetParam();
  const Lineup lineup = LineupFor(c.selection);
  EXPECT_EQ(lineup.vehicle2Shown, c.vehicle2Shown);
  EXPECT_EQ(lineup.vehicle1Shown, c.vehicle1Shown);
  EXPECT_EQ(lineup.opponentsShown, c.opponentsShown);
  EXPECT_EQ(lineup.tourCamera, c.tourCamera);
  EXPECT_EQ(lineup.rideOnLastOpponent, c.rideOnLastOpponent);
}

constexpr auto kUnset = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Selections, LineupTest,
    ::testing::Values(
        LineupCase{"RaceVehicle1", {true, false, false, false}, false, true, true, false, false},
        LineupCase{"RaceVehicle2", {true, false, false, true}, true, false, true, false, false},
        LineupCase{"FreeRideVehicle1", {false, true, false, false}, false, true, false, false, false},
        LineupCase{"FreeRideVehicle2", {false, true, false, true}, true, false, false, false, false},
        LineupCase{"TourVehicle1KeepsTheScene", {false, false, true, false}, kUnset, kUnset, kUnset, true, false},
        LineupCase{"TourVehicle2RidesOnTheLastOpponent", {false, false, true, true}, false, kUnset, true, true, true},
        LineupCase{"RaceWinsOverFreeRide", {true, true, false, false}, false, true, true, false, false},
        LineupCase{"FreeRideWinsOverTour", {false, true, true, true}, true, false, false, false, false},
        LineupCase{"NoModeChangesNothing", {false, false, false, true}, kUnset, kUnset, kUnset, false, false}),
    [](const ::testing::TestParamInfo<LineupCase>& param) { return std::string(param.param.label); });

class MinimapTrackingTest : public ::testing::Test {
 protected:
  host::SceneObject& Bike(const char* name, bool shown) {
    host::SceneObject& bike = scene.CreateObject(name);
    bike.SetActive(shown);
    return bike;
  }

  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Minimap");
  host::MinimapOverlay& map = scene.CreateObject("MyMapCanvas").AddComponent<host::MinimapOverlay>();
};

TEST_F(MinimapTrackingTest, TheMapFollowsTheShownBikeVehicle1FirstAndKeepsItsTargetWithNeither) {
  struct Case {
    bool vehicle1Shown;
    bool vehicle2Shown;
    const char* followed;  ///< null: the earlier target stays
  };
  for (const Case& c : {Case{true, false, "Dodge2"}, Case{false, true, "Dodge"}, Case{true, true, "Dodge2"},
                        Case{false, false, nullptr}}) {
    host::SceneObject& earlier = Bike("Earlier", true);
    map.playerTransform = &earlier.transform();
    host::SceneObject& vehicle1 = Bike("Dodge2", c.vehicle1Shown);
    host::SceneObject& vehicle2 = Bike("Dodge", c.vehicle2Shown);
    TrackPlayerOnMinimap(map, &vehicle1, &vehicle2);
    const host::SceneObject* expected = c.followed == nullptr ? &earlier
                                        : std::string(c.followed) == "Dodge2" ? &vehicle1
                                                                              : &vehicle2;
    EXPECT_EQ(map.playerTransform.Get(), &expected->transform()) << c.vehicle1Shown << c.vehicle2Shown;
  }
  TrackPlayerOnMinimap(map, nullptr, nullptr);  // bikes not wired: nothing to follow, nothing breaks
}

}  // namespace
}  // namespace race
