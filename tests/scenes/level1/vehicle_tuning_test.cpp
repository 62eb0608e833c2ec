#include "scenes/level1/vehicle_tuning.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using scenes::ParseVehicleFleet;
using scenes::VehicleFleet;

// Four opponent tables with nothing of their own.
const std::string kFourPlainOpponents = "[[opponents]]\n[[opponents]]\n[[opponents]]\n[[opponents]]\n";

TEST(VehicleTuningTest, TheShippedFleetLoads) {
  const VehicleFleet fleet = scenes::LoadVehicleFleet(scenes::VehiclesFile());
  for (const scenes::VehicleTuning* player : {&fleet.vehicle1, &fleet.vehicle2}) {
    EXPECT_FLOAT_EQ(player->drive.m_Topspeed, 182.5f) << "the upgrade table's base top speed";
    EXPECT_GT(glm::length(player->paints[0] - player->paints[1]), 0.2f);
  }
  std::set<float> topSpeeds, cautions, wanders;
  for (const scenes::VehicleTuning& o : fleet.opponents) {
    topSpeeds.insert(o.drive.m_Topspeed);
    cautions.insert(o.ai.m_CautiousSpeedFactor);
    wanders.insert(o.ai.m_LateralWanderDistance);
    EXPECT_EQ(o.ai.m_BrakeCondition, vehicle::BrakeCondition::TargetDirectionDifference);
  }
  EXPECT_EQ(topSpeeds.size(), 4u) << "the opponents do not drive in a line";
  EXPECT_EQ(cautions.size(), 4u);
  EXPECT_EQ(wanders.size(), 4u);
}

// In TOML, a header such as `[opponents.ai]` belongs to the latest `[[opponents]]` entry. The ai
// and rider tables here therefore go to opponent 0, and the tracker table at the end goes to
// opponent 3.
TEST(VehicleTuningTest, EachVehicleChangesOnlyWhatItNamesOnTopOfTheBase) {
  const VehicleFleet fleet = ParseVehicleFleet(R"(
[base.drive]
full_torque = 2400.0
top_speed = 190.0
[base.ai]
steer_sensitivity = 0.07
[player.drive]
top_speed = 182.5
[vehicle2]
paints = ["#FF0000", "#0000FF"]
[[opponents]]
paint = "#00FF00"
[opponents.ai]
cautious_speed_factor = 0.3
brake_condition = "never"
[opponents.rider]
helmet = "#000000"
[[opponents]]
[[opponents]]
[[opponents]]
[opponents.tracker]
look_ahead_for_speed_factor = 2.0
)");
  EXPECT_FLOAT_EQ(fleet.vehicle1.drive.m_Topspeed, 182.5f);
  // The player table names only the top speed, so the torque still comes from the base.
  EXPECT_FLOAT_EQ(fleet.vehicle1.drive.m_FullTorqueOverAllWheels, 2400.0f);
  EXPECT_FLOAT_EQ(fleet.vehicle2.ai.m_SteerSensitivity, 0.07f);
  EXPECT_EQ(fleet.vehicle2.paints[0], glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(fleet.vehicle2.paints[1], glm::vec4(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(fleet.opponents[0].drive.m_Topspeed, 190.0f) << "opponents start from the base, not the player";
  EXPECT_FLOAT_EQ(fleet.opponents[0].ai.m_CautiousSpeedFactor, 0.3f);
  EXPECT_EQ(fleet.opponents[0].ai.m_BrakeCondition, vehicle::BrakeCondition::NeverBrake);
  EXPECT_EQ(fleet.opponents[0].paints[0], glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(fleet.opponents[0].rider.helmet, glm::vec4(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(fleet.opponents[1].ai.m_CautiousSpeedFactor, 0.05f) << "the component's own default";
  EXPECT_FLOAT_EQ(fleet.opponents[3].tracker.lookAheadForSpeedFactor, 2.0f);
  // Opponent 2 keeps the default, which shows that its neighbour's tracker table did not spill
  // over.
  EXPECT_FLOAT_EQ(fleet.opponents[2].tracker.lookAheadForSpeedFactor, 0.2f);
}

// Every tunable the data can set, set to a value of its own, arrives: the reader walks the same
// list of fields as the components' state dumps.
TEST(VehicleTuningTest, EveryTunableWithADataKeyIsRead) {
  // Shared by all three tables: the first float written gets 11, the next 12, and so on. Because
  // numbers never repeat, two keys read into each other's fields would be noticed.
  float next = 11.0f;
  std::string drive = "[base.drive]\n", ai = "[base.ai]\n", tracker = "[base.tracker]\n";
  // Returns a visitor bound to one table's text, while the counter is held by reference and runs
  // on from table to table.
  auto write = [&next](std::string& table) {
    return [&table, &next](std::string_view, std::string_view key, const auto& value) {
      using Value = std::remove_cvref_t<decltype(value)>;
      // A tunable without a key cannot be set from data. It uses up no number, and `check` must
      // skip it in the same way or all later values would be off by one.
      if (key.empty()) return;
      if constexpr (std::is_same_v<Value, float>) {
        table += std::string(key) + " = " + std::to_string(next++) + "\n";
      } else if constexpr (std::is_same_v<Value, host::Vec3>) {
        // A vector takes one number, for x; y and z are fixed at 1 and 2.
        table += std::string(key) + " = [" + std::to_string(next++) + ", 1.0, 2.0]\n";
      } else if constexpr (std::is_same_v<Value, vehicle::BrakeCondition>) {
        table += std::string(key) + " = \"never\"\n";
      }
    };
  };
  const vehicle::CarTuning driveDefaults;
  const vehicle::CarAITuning aiDefaults;
  const vehicle::TrackerTuning trackerDefaults;
  vehicle::CarTuning::ForEachTunable(driveDefaults, write(drive));
  vehicle::CarAITuning::ForEachTunable(aiDefaults, write(ai));
  vehicle::TrackerTuning::ForEachTunable(trackerDefaults, write(tracker));
  const VehicleFleet fleet = ParseVehicleFleet(drive + ai + tracker + kFourPlainOpponents);

  // The check replays the numbering from the same start, so it must visit drive, ai and tracker in
  // the order they were written.
  next = 11.0f;
  auto check = [&next](std::string_view name, std::string_view key, const auto& value) {
    using Value = std::remove_cvref_t<decltype(value)>;
    if (key.empty()) return;
    if constexpr (std::is_same_v<Value, float>) {
      EXPECT_FLOAT_EQ(value, next++) << name;
    } else if constexpr (std::is_same_v<Value, host::Vec3>) {
      EXPECT_EQ(value, host::Vec3(next++, 1.0f, 2.0f)) << name;
    } else if constexpr (std::is_same_v<Value, vehicle::BrakeCondition>) {
      EXPECT_EQ(value, vehicle::BrakeCondition::NeverBrake) << name;
    }
  };
  // Any opponent would do, as their tables are empty and what they hold comes from the base.
  vehicle::CarTuning::ForEachTunable(fleet.opponents[2].drive, check);
  vehicle::CarAITuning::ForEachTunable(fleet.opponents[2].ai, check);
  vehicle::TrackerTuning::ForEachTunable(fleet.opponents[2].tracker, check);
}

// The name becomes part of the test's name, so it must be unique and free of spaces; `mentions` is
// text the error message has to contain.
struct BadCase {
  const char* name;
  std::string text;
  const char* mentions;
};

class VehicleTuningBadDataTest : public ::testing::TestWithParam<BadCase> {};

// Only `std::runtime_error` is caught here; an exception of an unrelated type fails the test too.
TEST_P(VehicleTuningBadDataTest, IsRefusedNamingTheKey) {
  try {
    ParseVehicleFleet(GetParam().text);
    FAIL() << "accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleTuningBadDataTest,
    ::testing::Values(
        BadCase{"TextForANumber", "[base.drive]\nfull_torque = \"lots\"\n" + kFourPlainOpponents, "base.drive.full_torque"},
        BadCase{"ShortFrictionCurve", "[base.wheel]\nforward_friction = [0.4, 1.0]\n" + kFourPlainOpponents,
                "base.wheel.forward_friction"},
        BadCase{"BadColour", "[vehicle1]\npaints = [\"#12\", \"#345678\"]\n" + kFourPlainOpponents, "vehicle1.paints"},
        BadCase{"UnknownBrakeCondition", "[[opponents]]\n[opponents.ai]\nbrake_condition = \"sometimes\"\n[[opponents]]\n[[opponents]]\n[[opponents]]\n",
                "opponents[0].ai.brake_condition"},
        BadCase{"OpponentTorque", "[[opponents]]\n[[opponents]]\n[opponents.drive]\nfull_torque = 2600.0\n[[opponents]]\n[[opponents]]\n",
                "opponents[1].drive.full_torque"},
        BadCase{"ThreeOpponents", "[[opponents]]\n[[opponents]]\n[[opponents]]\n", "four opponents"},
        BadCase{"NoTopSpeed", "[base.drive]\ntop_speed = 0.0\n" + kFourPlainOpponents, "top_speed"},
        BadCase{"NotToml", "[base\n", "vehicle data"}),
    [](const ::testing::TestParamInfo<BadCase>& tested) { return std::string(tested.param.name); });

}  // namespace
