#include "race/upgrade_tuning.h"

#include <gtest/gtest.h>

#include <ostream>

#include "level_fixture.h"
#include "host/render/material_library.h"
#include "progress/keys.h"
#include "race/game_manager.h"
#include "support/test_engine.h"

namespace race {
namespace {

// The level manager's scene start on the stand-in level, with levels stored first.
class UpgradeTuningTest : public ::testing::Test {
 protected:
  void SetUp() override { race_test::ResetSelection(); }
  void TearDown() override { race_test::ResetSelection(); }
  // Writes the levels as given, without a range check, so tests can also store levels that no
  // table entry matches.
  void Store(const progress::VehicleKeys& keys, int topSpeed, int engine, int handling) {
    host.store().SetInt(keys.topSpeed, topSpeed);
    host.store().SetInt(keys.engine, engine);
    host.store().SetInt(keys.handling, handling);
  }
  // The builder callback fills `level` with pointers into the loaded scene; the single frame lets
  // the scene's start code apply the stored values.
  void StartLevel() {
    host.Load("Level", [this](host::Scene& scene) { level = race_test::BuildLevelFixture(scene); });
    host.Frames(1);
  }
  static void ExpectTuning(const vehicle::CarController& car, float topSpeed, float torque, float steerHelper) {
    EXPECT_FLOAT_EQ(car.m_Topspeed, topSpeed);
    EXPECT_FLOAT_EQ(car.m_FullTorqueOverAllWheels, torque);
    EXPECT_FLOAT_EQ(car.m_SteerHelper, steerHelper);
  }

  testing_support::TestEngine host;
  race_test::LevelFixture level;
};

TEST_F(UpgradeTuningTest, AFreshInstallationGivesBothVehiclesTheBaseValuesAndPaint1) {
  StartLevel();
  // With nothing stored the result is that of level 0 for all three upgrades.
  ExpectTuning(*level.car1, 182.5f, 2500.0f, 0.66f);
  ExpectTuning(*level.car2, 182.5f, 2500.0f, 0.66f);
  EXPECT_EQ(level.car1Body->material(), level.paints1[0]);
  for (auto* part : level.car2Body) EXPECT_EQ(part->material(), level.paints2[0]);
}

TEST_F(UpgradeTuningTest, Vehicle1ReadsTheCar1KeysAndVehicle2TheCar2Keys) {
  // The two sets differ in every level, so reading the wrong vehicle's keys changes all three
  // results.
  Store(progress::kVehicle1Keys, 5, 5, 3);
  Store(progress::kVehicle2Keys, 1, 2, 1);
  StartLevel();
  ExpectTuning(*level.car1, 260.0f, 3000.0f, 0.99f);  // Dodge2, tuned by UpdateCar2Values
  ExpectTuning(*level.car2, 195.0f, 2700.0f, 0.77f);  // Dodge, tuned by UpdateCar1Values
}

TEST_F(UpgradeTuningTest, TheHiddenVehicleIsTunedAndPaintedToo) {
  Store(progress::kVehicle2Keys, 5, 5, 0);
  host.store().SetInt(progress::kCar2Material, 1);
  StartLevel();  // vehicle 1 chosen: Dodge is hidden
  ASSERT_FALSE(level.dodge->activeSelf());
  ExpectTuning(*level.car2, 260.0f, 3000.0f, 0.66f);
  EXPECT_EQ(level.car2Body[0]->material(), level.paints2[1]);
  EXPECT_EQ(level.car2Body[1]->material(), level.paints2[1]);
}

TEST_F(UpgradeTuningTest, AHandlingLevelOutsideTheTableLeavesOnlyThatTunable) {
  // Handling ends at 3, which gives 0.99, while 4 is still valid for the other two and gives 240
  // and 2900. Each tunable is looked up on its own.
  Store(progress::kVehicle1Keys, 4, 4, 4);
  StartLevel();
  ExpectTuning(*level.car1, 240.0f, 2900.0f, race_test::kSceneSteerHelper);
}

TEST_F(UpgradeTuningTest, LevelsOutsideTheTableLeaveTheSceneValues) {
  // Levels are not clamped: a top speed level of 6 keeps the scene's value instead of becoming the
  // 260 of level 5, and -1 does not fall back to level 0.
  Store(progress::kVehicle2Keys, 6, -1, 9);
  StartLevel();
  ExpectTuning(*level.car2, race_test::kSceneTopspeed, race_test::kSceneTorque, race_test::kSceneSteerHelper);
}

struct PaintCase {
  int selection1, selection2;
  int paint1, paint2;  ///< expected entry, -1: the scene's material stays
};

// GoogleTest finds this by argument lookup and prints the selections in failure messages instead
// of the raw bytes.
void PrintTo(const PaintCase& c, std::ostream* os) {
  *os << "car1Material " << c.selection1 << " car2Material " << c.selection2;
}

class PaintTest : public UpgradeTuningTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintTest, TheStoredSelectionPicksThePaint) {
  const PaintCase& c = GetParam();
  host.store().SetInt(progress::kCar1Material, c.selection1);
  host.store().SetInt(progress::kCar2Material, c.selection2);
  StartLevel();
  const host::Material* primer = level.car1Body->gameObject().scene().System<host::MaterialLibrary>().Find("Primer");
  // The index is converted only when it is not negative; -1 takes the primer branch and never
  // becomes a huge size_t.
  EXPECT_EQ(level.car1Body->material(), c.paint1 < 0 ? primer : level.paints1[static_cast<size_t>(c.paint1)]);
  for (auto* part : level.car2Body) {
    EXPECT_EQ(part->material(), c.paint2 < 0 ? primer : level.paints2[static_cast<size_t>(c.paint2)]);
  }
}

// The four mixes of 0 and 1 show that the selections do not affect each other. The last case goes
// past both ends, 2 for one vehicle and -1 for the other, and both keep the primer.
INSTANTIATE_TEST_SUITE_P(Selections, PaintTest,
                         ::testing::Values(PaintCase{0, 0, 0, 0}, PaintCase{1, 0, 1, 0}, PaintCase{0, 1, 0, 1},
                                           PaintCase{1, 1, 1, 1}, PaintCase{2, -1, -1, -1}));

}  // namespace
}  // namespace race
