// The drive model on real physics: the test vehicle on a flat floor, driven by fixed inputs
// every physics step (0.02 s, one step per frame).

#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/scene_object.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "support/test_engine.h"
#include "support/test_vehicle.h"

namespace {

using host::Vec3;
using testing_support::TestVehicle;

constexpr float kStep = 0.02f;
// Must stay the inverse of kStep, 1 / 0.02 = 50, or the durations in these tests no longer match
// simulated time.
constexpr int kStepsPerSecond = 50;

// Each test calls Build first, since v holds null pointers until then. After that v.Drive sets
// inputs that the scripted driver repeats on every physics step until they are changed.
class CarDriveTest : public ::testing::Test {
 protected:
  void Build(float topSpeedMph) {
    engine_.Load("Drive", [&](host::Scene& s) {
      testing_support::BuildFlatGround(s);
      v = testing_support::BuildTestVehicle(s, {.topSpeedMph = topSpeedMph});
    });
    Seconds(1.0f);  // settle on the springs
  }
  // Rounds to the nearest whole step, so a product that lands just under a whole number does not
  // lose a step to truncation; 0.1 s gives 5 steps.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(std::lround(seconds * kStepsPerSecond)), kStep); }
  void Step() { engine_.Frames(1, kStep); }
  float Mph() const { return v.car->CurrentSpeed(); }

  TestVehicle v;

 private:
  testing_support::TestEngine engine_;
};

TEST_F(CarDriveTest, FullThrottleReachesTheCapAndHoldsIt) {
  Build(60.0f);
  v.Drive(0, 1);
  std::vector<int> gears;
  for (int i = 0; i < 10 * kStepsPerSecond; ++i) {
    Step();
    // Notes a gear only when it differs from the last one noted. The list therefore shows the
    // order of shifts, and a gear box hopping between two gears would add extra entries.
    if (gears.empty() || gears.back() != v.car->m_GearNum) gears.push_back(v.car->m_GearNum);
    ASSERT_GE(v.car->Revs(), 0.0f);
    ASSERT_LE(v.car->Revs(), 1.0f);
  }
  EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3, 4})) << "every gear once, upwards";
  for (int i = 0; i < 5 * kStepsPerSecond; ++i) {
    Step();
    ASSERT_NEAR(Mph(), 60.0f, 0.5f) << "at step " << i;
    ASSERT_NEAR(v.car->speed, 60.0f, 0.5f);
    ASSERT_EQ(v.car->m_GearNum, 4);
  }
  EXPECT_GT(v.car->Revs(), 0.95f);
  EXPECT_NEAR(v.position().x, 0.0f, 0.5f) << "straight ahead";
}

TEST_F(CarDriveTest, FullFootbrakeFromTheCapStopsInAStraightLine) {
  Build(60.0f);
  v.Drive(0, 1);
  Seconds(10.0f);
  // The stopping distance below only means something from full speed, so the test ends here if the
  // cap was not reached.
  ASSERT_GT(Mph(), 59.0f);
  const Vec3 start = v.position();
  const float startYaw = v.yawDegrees();
  v.Drive(0, 0, -1);
  Seconds(8.0f);
  EXPECT_LT(Mph(), 0.1f);
  EXPECT_NEAR(v.position().x, start.x, 0.3f) << "no swerve";
  EXPECT_LT(std::abs(host::math::DeltaAngle(startYaw, v.yawDegrees())), 2.0f);
  // From 60 mph, about 26.8 m/s, stopping within 20 to 80 m means an average deceleration between
  // roughly 4.5 and 18 m/s².
  EXPECT_GT(v.position().z - start.z, 20.0f);
  EXPECT_LT(v.position().z - start.z, 80.0f);
  const Vec3 stopped = v.position();
  // The footbrake is still held down here, which at a standstill would mean reverse if the press
  // had begun at rest.
  Seconds(3.0f);
  EXPECT_LT(host::math::Distance(v.position(), stopped), 0.01f)
      << "the press began at speed: it holds the vehicle and never reverses";
}

TEST_F(CarDriveTest, FullSteeringAtThirtyDrivesACircleWithoutRollingOver) {
  Build(30.0f);
  v.Drive(0, 1);
  Seconds(8.0f);
  ASSERT_GT(Mph(), 29.0f);
  v.Drive(1, 1);
  Seconds(2.0f);  // into the turn
  std::vector<Vec3> path;
  float turned = 0.0f;
  float yaw = v.yawDegrees();
  for (int i = 0; i < 8 * kStepsPerSecond; ++i) {
    Step();
    ASSERT_GT(v.root->transform().up().y, 0.9f) << "upright at step " << i;
    // Yaw wraps at a full turn, so the small wrapped change of each step is added up; comparing
    // only start and end could not tell two turns from none.
    turned += host::math::DeltaAngle(yaw, v.yawDegrees());
    yaw = v.yawDegrees();
    path.push_back(v.position());
    ASSERT_GT(Mph(), 25.0f) << "keeps its speed round the circle";
  }
  EXPECT_GT(turned, 720.0f) << "at least two full turns to the right";
  Vec3 lo = path.front();
  Vec3 hi = path.front();
  for (const Vec3& p : path) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The middle of the path's bounding box is the circle's centre only because the path goes round
  // at least once, which the check on turned has just confirmed.
  const Vec3 centre = (lo + hi) * 0.5f;
  float nearest = 1e9f;
  float farthest = 0.0f;
  for (const Vec3& p : path) {
    const float r = host::math::Distance(Vec3(p.x, 0, p.z), Vec3(centre.x, 0, centre.z));
    nearest = std::min(nearest, r);
    farthest = std::max(farthest, r);
  }
  EXPECT_GT(nearest, 2.0f) << "a circle, not a spin on the spot";
  EXPECT_LT(farthest - nearest, 0.2f * farthest) << "round: radius " << nearest << " .. " << farthest;
}

TEST_F(CarDriveTest, StandingStillNeitherCreepsNorJitters) {
  Build(60.0f);
  const Vec3 start = v.position();
  std::array<Vec3, 4> last{};
  for (int i = 0; i < 10 * kStepsPerSecond; ++i) {
    Step();
    for (size_t w = 0; w < 4; ++w) {
      Vec3 centre;
      host::Quat rotation;
      v.wheels[w]->GetWorldPose(centre, rotation);
      // The first step has no earlier position to compare with, as last still holds zeros.
      if (i > 0) {
        ASSERT_LT(host::math::Distance(centre, last[w]), 1e-4f) << "wheel " << w << " step " << i;
      }
      last[w] = centre;
      ASSERT_LT(std::abs(v.wheels[w]->rpm()), 0.01f);
    }
  }
  // The limit per step alone would let a steady creep of just under 0.1 mm add up to 5 cm over 500
  // steps, so the total is held to 1 cm as well.
  EXPECT_LT(host::math::Distance(v.position(), start), 0.01f);
  EXPECT_LT(Mph(), 0.01f) << "the speed read-out shows a standing vehicle";
}

TEST_F(CarDriveTest, DownforcePressesTheVehicleOntoTheRoad) {
  Build(200.0f);
  v.Drive(0, 1);
  Seconds(4.0f);
  const auto load = [&] {
    float sum = 0.0f;
    for (auto* w : v.wheels) {
      host::WheelHit hit;
      w->GetGroundHit(hit);
      sum += hit.force;
    }
    return sum;
  };
  v.Drive(0, 0);  // coast: the load then is weight plus downforce
  Seconds(0.5f);
  const float speed = host::math::Magnitude(v.velocity());
  // The weight is 350 x 9.81, about 3434 N, and the tolerance is 5 percent of it, about 172 N.
  // Speed and load are read with no step between them, so they belong to the same moment.
  EXPECT_NEAR(load(), 350.0f * 9.81f + v.car->m_Downforce * speed, 0.05f * 350.0f * 9.81f);
}

TEST_F(CarDriveTest, ReversesFromAStandstillOnTheFootbrake) {
  Build(60.0f);
  v.Drive(0, 0, -1);
  Seconds(3.0f);
  const Vec3 back = -v.root->transform().forward();
  EXPECT_GT(host::math::Dot(v.velocity(), back), 2.0f);
  // Only five steps follow, so the vehicle is still rolling back when the rear brake is read.
  v.Drive(0, 1);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(v.wheels[2]->brakeTorque, std::numeric_limits<float>::max())
      << "accelerating while rolling back locks the rear wheels";
}

}  // namespace
