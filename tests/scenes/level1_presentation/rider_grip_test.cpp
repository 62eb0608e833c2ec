// Every rider's hands stay on the grips through a whole race: the handlebars turn in the frame
// update and the arm solver runs after it, in the same frame, so the wrists follow the grips
// however the bars, the bike and the road move. The player's bars follow the host's own steering
// axis, which is swept here from lock to lock while the computer drives.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/time.h"
#include "host/input/input.h"
#include "level1_presentation_fixture.h"
#include "race/race_director.h"

namespace level1_presentation_test {
namespace {

constexpr float kGripTolerance = 0.02f;   // metres from wrist to grip
constexpr double kRaceSeconds = 62.0;     // of racing, after the intro's 15 s
constexpr double kIntroSeconds = 15.0;
constexpr float kSweepSeconds = 3.0f;     // one lock-to-lock-and-back of the player's bars

// A steering sweep that dwells at full lock: a sine pushed past 1 and cut off there.
float SweptSteering(double gameSeconds) {
  const double phase = 2.0 * 3.14159265358979 * gameSeconds / kSweepSeconds;
  return static_cast<float>(std::clamp(1.4 * std::sin(phase), -1.0, 1.0));
}

struct Worst {
  float distance = 0.0f;
  double gameTime = 0.0;
  std::string arm;
  float barTurn = 0.0f;
};

class RiderGripTest : public Level1Presentation, public ::testing::WithParamInterface<int> {};

TEST_P(RiderGripTest, WristsStayOnTheGripsEveryFrameOfARaceWhileTheBarsTurn) {
  Build(GetParam());
  const auto arms = RacingArms();
  ASSERT_EQ(arms.size(), 10u) << "two arms on each of five racing riders";
  const auto vehicles = RacingVehicles();

  Worst worst;
  float worstAtLock = 0.0f;  // the player's arms, in frames with the bars within a degree of full lock
  int framesAtLock = 0;
  std::vector<float> widestTurn(vehicles.size(), 0.0f);
  int frames = 0;
  while (host::Time::GameTime() < kIntroSeconds + kRaceSeconds) {
    host::Input::HoldAxis("Horizontal", SweptSteering(host::Time::GameTime()), 0.1f);
    engine().Frames(1);
    ++frames;
    const bool atLock = HandlebarTurn(*vehicles.front()) > 24.0f;
    framesAtLock += atLock ? 1 : 0;
    for (const RiderArm& arm : arms) {
      const float distance = arm.WristToGrip();
      if (atLock && arm.vehicle == vehicles.front()) worstAtLock = std::max(worstAtLock, distance);
      if (distance <= worst.distance) continue;
      worst = {distance, host::Time::GameTime(), arm.Name(), HandlebarTurn(*arm.vehicle)};
    }
    for (size_t v = 0; v < vehicles.size(); ++v) widestTurn[v] = std::max(widestTurn[v], HandlebarTurn(*vehicles[v]));
  }

  std::printf("vehicle %d: worst wrist-to-grip %.2f mm over %d frames (%s at %.2f s of game time, its bars turned "
              "%.1f degrees)\n",
              GetParam(), worst.distance * 1000.0f, frames, worst.arm.c_str(), worst.gameTime, worst.barTurn);
  std::printf("  the player's wrists at full lock (%d frames): at most %.2f mm from the grips\n", framesAtLock,
              worstAtLock * 1000.0f);
  for (size_t v = 0; v < vehicles.size(); ++v) {
    std::printf("  %s: handlebar turned up to %.1f degrees\n", vehicles[v]->name().c_str(), widestTurn[v]);
  }
  EXPECT_LT(worst.distance, kGripTolerance) << worst.arm << " at " << worst.gameTime << " s";
  // The bars went through their range: the player's to full lock, often, the opponents' some way.
  EXPECT_GT(widestTurn.front(), 24.9f);
  EXPECT_GT(framesAtLock, 600);
  for (size_t v = 1; v < vehicles.size(); ++v) EXPECT_GT(widestTurn[v], 5.0f) << vehicles[v]->name();
  EXPECT_GT(race::checkpointDistance::i, 0) << "the race got under way";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RiderGripTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& run) { return "Vehicle" + std::to_string(run.param); });

}  // namespace
}  // namespace level1_presentation_test
