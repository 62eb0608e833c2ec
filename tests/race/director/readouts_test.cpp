// The frame step's read-outs: distance to the current checkpoint and the arrow, speed, gear and
// the bar of speed lights.

#include <cmath>

#include "director_fixture.h"
#include "race/game_manager.h"
#include "race/race_readouts.h"

namespace director_tests {
namespace {

using race::checkpointDistance;

TEST(RaceReadoutsTest, DistanceIsWholeMetresMinusThirty) {
  struct Case {
    float metres;
    const char* shown;
  };
  // The metres are cut to a whole number before 30 is taken off: 12.9 gives 12 - 30 = -18, and
  // 29.99 gives 29 - 30 = -1, although it is almost 30.
  for (const Case& c : {Case{12.9f, "-18"}, Case{30.0f, "0"}, Case{29.99f, "-1"}, Case{0.4f, "-30"},
                        Case{100.99f, "70"}, Case{329.5f, "299"}}) {
    EXPECT_EQ(race::DistanceReadout(c.metres), c.shown) << c.metres;
  }
}

TEST(RaceReadoutsTest, SpeedLightBandsAreUnevenAndLeaveTheBarAloneAtExactly180) {
  struct Case {
    float speed;
    int lit;
  };
  // A light is added at 10, 20, 30, 50, 60, 80, 100, 120, 140, 160 and above 180, so 40 and 70 add
  // none. Negative speeds still show one light and high ones stop at twelve.
  for (const Case& c : {Case{0, 1}, Case{9.99f, 1}, Case{10, 2}, Case{19.9f, 2}, Case{20, 3}, Case{30, 4},
                        Case{39, 4}, Case{40, 4}, Case{49.9f, 4}, Case{50, 5}, Case{60, 6}, Case{70, 6},
                        Case{80, 7}, Case{90, 7}, Case{100, 8}, Case{120, 9}, Case{140, 10}, Case{160, 11},
                        Case{179.99f, 11}, Case{180.01f, 12}, Case{400, 12}, Case{-5, 1}}) {
    // The loop stops at an empty result, because reading the value of an empty optional on the
    // next line would be undefined.
    ASSERT_TRUE(race::SpeedLightsShown(c.speed).has_value()) << c.speed;
    EXPECT_EQ(*race::SpeedLightsShown(c.speed), c.lit) << c.speed;
  }
  EXPECT_FALSE(race::SpeedLightsShown(180.0f).has_value());
}

TEST(RaceReadoutsTest, LabelsTruncateTowardZero) {
  EXPECT_EQ(race::SpeedReadout(57.9f), "57");
  // Rounding down would give -1 here; cutting off the fraction gives 0, shown without a minus
  // sign.
  EXPECT_EQ(race::SpeedReadout(-0.7f), "0");
  // NaN has no whole-number value, so the label falls back to 0.
  EXPECT_EQ(race::SpeedReadout(std::nanf("")), "0");
  // Gears count from zero inside the drive model and from one on the label.
  EXPECT_EQ(race::GearReadout(0), "1");
  EXPECT_EQ(race::GearReadout(4), "5");
}

TEST_F(DirectorTest, DistanceLabelReadsMinusEighteenAt12Point9Units) {
  StartRace(Rules::Race);
  PlaceBeforeCheckpoint(*players[0], 12.9f);
  Frames(1);
  EXPECT_EQ(director->disText->text, "-18");
  // Compared with a tolerance, because the player's position is 100 - 12.9 in floating point and
  // the distance is computed back from it.
  EXPECT_NEAR(checkpointDistance::distance, 12.9f, 1e-3f);
}

TEST_F(DirectorTest, ArrowLooksAtTheCurrentCheckpoint) {
  StartRace(Rules::Race);
  host::Transform& arrow = director->directionArrow->transform();
  // Moving the arrow sideways gives it a slanted target direction. An arrow left pointing straight
  // along z would reach a dot product of only about 0.995 and fail the tolerance below.
  arrow.SetPosition({10, 0, 0});
  Frames(1);
  const host::Vec3 towards = host::math::Normalized(gates[0]->transform().position() - arrow.position());
  EXPECT_NEAR(host::math::Dot(arrow.forward(), towards), 1.0f, 1e-4f);
}

TEST_F(DirectorTest, SpeedLightsFollowTheChosenVehicleAndHoldAtExactly180) {
  StartRace(Rules::Race);
  struct Step {
    float speed;
    int lit;
  };
  // 180 follows a speed with eight lights and one with twelve: both are kept as they were.
  for (const Step& s : {Step{100, 8}, Step{180, 8}, Step{180.01f, 12}, Step{180, 12}, Step{39, 4}, Step{30, 4},
                        Step{5, 1}}) {
    PlayerCar().speed = s.speed;
    Frames(1);
    EXPECT_EQ(LitLights(), s.lit) << s.speed;
    EXPECT_TRUE(Shown(director->speedLights[0])) << s.speed;  // always from the lowest up
    // The light at the top of the expected range is checked along with the lowest and the total.
    EXPECT_EQ(Shown(director->speedLights[static_cast<size_t>(s.lit - 1)]), true) << s.speed;
  }
}

TEST_F(DirectorTest, SpeedAndGearLabelsShowTheChosenVehicle) {
  // Chosen before the race starts, because the scene start settles which player entry the director
  // follows.
  race::GameManager::SetVehicleDodge();  // vehicle 2 is player entry 1
  StartRace(Rules::Race);
  EXPECT_EQ(director->car, 1);
  players[1]->GetComponent<vehicle::CarController>()->speed = 88.8f;
  players[1]->GetComponent<vehicle::CarController>()->m_GearNum = 3;
  // A different speed on the other vehicle makes a mix-up visible: the label would read 12 and not
  // 88.
  PlayerCar().speed = 12;  // the other vehicle is not looked at
  Frames(1);
  EXPECT_EQ(director->speedText->text, "88");
  EXPECT_EQ(director->gearText->text, "4");
}

TEST_F(DirectorTest, ANewCheckpointIsShownAndTheReadOutsWaitAFrame) {
  StartRace(Rules::Race);
  // With 40 metres to go the label reads 40 - 30 = 10. The player stays at z = 60 from here on, so
  // later changes come from the checkpoint alone.
  PlaceBeforeCheckpoint(*players[0], 40.0f);
  Frames(1);
  EXPECT_EQ(director->disText->text, "10");
  EXPECT_FALSE(gates[1]->activeSelf());

  checkpointDistance::i = 1;  // as a checkpoint trigger does
  // This frame only catches up with the new index: it shows the second gate and sets check, and
  // the old distance stays on the label.
  Frames(1);
  EXPECT_TRUE(gates[1]->activeSelf());
  EXPECT_EQ(director->check, 1);
  EXPECT_EQ(director->disText->text, "10");  // unchanged this frame

  Frames(1);
  EXPECT_EQ(director->disText->text, "110");  // now measured to the second checkpoint, 140 m away
}

TEST_F(DirectorTest, ADestroyedCheckpointIsTreatedAsNotThere) {
  StartRace(Rules::Race);
  Frames(1);
  const std::string before = director->disText->text;
  // From here on gates[0] must not be used. The placement below does not need it, as it works from
  // the checkpoint index.
  engine.scene().Destroy(*gates[0]);
  // Measured against the old gate, this would read 5 - 30 = -25, so an unchanged label shows that
  // the distance is no longer taken.
  PlaceBeforeCheckpoint(*players[0], 5.0f);
  Frames(3);
  EXPECT_EQ(director->disText->text, before);
}

}  // namespace
}  // namespace director_tests
