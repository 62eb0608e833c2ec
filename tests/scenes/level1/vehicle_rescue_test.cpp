// Bikes that cannot go on by themselves are put back on the route, on the real Level1 track:
// upside down, or stranded off the road; the player's R does it at once.

#include "vehicle/vehicle_rescue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/physics/rigidbody.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

using host::Vec3;

// Holds a bike on its back until it has been rescued once: on open ground a quad bike on its
// back often rolls back onto its wheels by itself, which is not the case under test.
class KeepOnItsBack final : public host::Component {
  DL_COMPONENT(KeepOnItsBack)
 public:
  host::Quat rotation;
  void FixedUpdate() override {
    auto* rescue = gameObject().GetComponent<vehicle::VehicleRescue>();
    if (!rescue || rescue->rescues() > 0) return;
    transform().SetRotation(rotation);
    gameObject().GetComponent<host::Rigidbody>()->SetAngularVelocity({0, 0, 0});
  }
};

class VehicleRescueTest : public level1_test::TrackAndVehicles {
 protected:
  void SetUp() override {
    TrackAndVehicles::SetUp();
    engine_.Frames(10);  // settled on the grid
  }
  host::SceneObject& Bike(const char* name) { return Find(name); }
  vehicle::VehicleRescue& Rescue(host::SceneObject& bike) { return *bike.GetComponent<vehicle::VehicleRescue>(); }
  void HandToComputer(host::SceneObject& bike) {
    bike.GetComponent<vehicle::CarAIControl>()->SetEnabled(true);
    bike.GetComponent<vehicle::WaypointProgressTracker>()->SetEnabled(true);
  }
  // Moves the bike to `position` with `rotation`, at rest.
  static void Place(host::SceneObject& bike, const Vec3& position, const host::Quat& rotation) {
    bike.transform().SetPositionAndRotation(position, rotation);
    auto* body = bike.GetComponent<host::Rigidbody>();
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  // Game seconds until the bike's rescue count goes up, or -1 within `limit`.
  double SecondsUntilRescued(host::SceneObject& bike, double limit) {
    const int before = Rescue(bike).rescues();
    const double start = host::Time::GameTime();
    while (host::Time::GameTime() - start < limit) {
      engine_.Frames(1);
      if (Rescue(bike).rescues() > before) return host::Time::GameTime() - start;
    }
    return -1;
  }
  // The bike stands on its wheels on the road, facing along the route there.
  void ExpectBackOnTheRoute(host::SceneObject& bike) {
    engine_.Seconds(2.0f);  // comes down and settles
    const Vec3 at = bike.transform().position();
    EXPECT_TRUE(layout().OnRoad(at.x, at.z)) << "at " << at.x << ", " << at.z;
    EXPECT_GT(bike.transform().up().y, 0.9f) << "upright";
    const vehicle::RoutePoint route = Rescue(bike).NearestRoutePoint(at);
    EXPECT_GT(host::math::Dot(bike.transform().forward(), route.direction), 0.9f) << "facing the way the route runs";
    EXPECT_LT(bike.GetComponent<host::Rigidbody>()->velocity().y, 0.5f);
  }
};

TEST_F(VehicleRescueTest, AnUpsideDownBikeIsPutBackWithinTheSetTime) {
  host::SceneObject& bike = Bike("DodgeOpponent");
  HandToComputer(bike);
  const host::Quat onItsBack = bike.transform().rotation() * host::math::Euler(0, 0, 180);
  Place(bike, bike.transform().position() + Vec3(0, 0.8f, 0), onItsBack);
  bike.AddComponent<KeepOnItsBack>().rotation = onItsBack;
  engine_.Seconds(1.0f);
  ASSERT_LT(bike.transform().up().y, 0.0f) << "lies on its back";
  ASSERT_EQ(Rescue(bike).rescues(), 0) << "not yet";
  const double took = 1.0 + SecondsUntilRescued(bike, 10.0);
  ASSERT_GT(took, 1.0) << "never rescued";
  EXPECT_NEAR(took, Rescue(bike).flippedSeconds, 0.1) << "after lying upside down for the set time";
  ExpectBackOnTheRoute(bike);
}

TEST_F(VehicleRescueTest, ABikeStrandedOffTheRoadIsPutBack) {
  host::SceneObject& bike = Bike("Dodge2");
  bike.GetComponent<vehicle::CarUserControl>()->SetEnabled(true);  // the player's, no input given
  const vehicle::RoutePoint route = Rescue(bike).NearestRoutePoint(bike.transform().position());
  const Vec3 side = host::math::Cross(host::math::kUp, route.direction);
  const Vec3 offRoad = route.position + side * 25.0f;
  Place(bike, {offRoad.x, bike.transform().position().y + 3.0f, offRoad.z}, bike.transform().rotation());
  const double took = SecondsUntilRescued(bike, 15.0);
  ASSERT_GT(took, 0) << "never rescued";
  EXPECT_LT(took, Rescue(bike).strandedSeconds + 3.0) << "stopped off the road for the set time, after coming down";
  ExpectBackOnTheRoute(bike);
}

TEST_F(VehicleRescueTest, RAsksForItAtOnceButOnlyWhileThePlayerRides) {
  host::SceneObject& bike = Bike("Dodge2");
  host::Input::TapKey(host::Key::R);
  engine_.Seconds(0.5f);
  EXPECT_EQ(Rescue(bike).rescues(), 0) << "on the grid, before the release";
  bike.GetComponent<vehicle::CarUserControl>()->SetEnabled(true);
  host::Input::TapKey(host::Key::R);
  engine_.Seconds(0.1f);
  EXPECT_EQ(Rescue(bike).rescues(), 1);
  host::SceneObject& opponent = Bike("DodgeOpponent");
  HandToComputer(opponent);
  host::Input::TapKey(host::Key::R);
  engine_.Seconds(0.1f);
  EXPECT_EQ(Rescue(opponent).rescues(), 0) << "the key is the player's alone";
}

// The whole grid races (the player's bike too, by the computer: a bike left standing on the grid
// holds up the ones behind it).
TEST_F(VehicleRescueTest, ABikeRacingRoundTheTrackIsNeverPutBack) {
  const std::vector<const char*> grid{"Dodge2", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"};
  for (const char* name : grid) HandToComputer(Bike(name));
  engine_.Seconds(40.0f);
  for (const char* name : grid) {
    EXPECT_EQ(Rescue(Bike(name)).rescues(), 0) << name;
    EXPECT_GT(Bike(name).GetComponent<vehicle::CarController>()->CurrentSpeed(), 20.0f) << name << " still racing";
  }
}

}  // namespace
