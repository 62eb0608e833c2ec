// The grid on the real Level1 track: the bikes stand still on their slopes through the whole
// intro and are let go in the frame the start sequence releases them.

#include <array>
#include <string>

#include "host/core/time.h"
#include "level1_race_fixture.h"
#include "race/grid_hold.h"

namespace level1_race_test {
namespace {

const std::array<std::string, 5> kShownVehicles{"Dodge2", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3",
                                                "DodgeOpponent4"};
constexpr double kRelease = 15.0;  // the start sequence's release
constexpr float kStill = 0.05f;    // metres

using GridHoldTest = Level1RaceScene;

// With the autopilot every bike has a computer driver, so every one must get away at the release.
TEST_F(GridHoldTest, EveryVehicleStandsWithinFiveCentimetresUntilItsRelease) {
  Build("race", /*autopilot=*/true);
  std::array<host::Vec3, kShownVehicles.size()> start{};
  for (size_t k = 0; k < kShownVehicles.size(); ++k) start[k] = Find(kShownVehicles[k]).transform().position();

  float farthest = 0.0f;
  while (host::Time::GameTime() < kRelease - 0.02) {
    engine.Frames(1);
    for (size_t k = 0; k < kShownVehicles.size(); ++k) {
      const float moved = host::math::Distance(Find(kShownVehicles[k]).transform().position(), start[k]);
      EXPECT_LT(moved, kStill) << kShownVehicles[k] << " at " << host::Time::GameTime() << " s";
      farthest = std::max(farthest, moved);
      EXPECT_FALSE(Find(kShownVehicles[k]).GetComponent<race::GridHold>()->released()) << kShownVehicles[k];
    }
  }
  std::printf("farthest any vehicle moved before the release: %.4f m\n", farthest);

  RunUntil(kRelease + 0.1);
  for (const std::string& name : kShownVehicles) {
    EXPECT_TRUE(Find(name).GetComponent<race::GridHold>()->released()) << name;
  }
  RunUntil(kRelease + 3.0);
  for (size_t k = 0; k < kShownVehicles.size(); ++k) {
    EXPECT_GT(host::math::Distance(Find(kShownVehicles[k]).transform().position(), start[k]), 5.0f)
        << kShownVehicles[k] << " did not get away";
  }
}

}  // namespace
}  // namespace level1_race_test
