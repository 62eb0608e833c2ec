// Wheel colliders on a plain four-wheeled cart (no drive model): suspension, ground contact,
// slips, poses, and stillness at every step length.

#include "host/physics/wheel_collider.h"

#include <gtest/gtest.h>

#include <array>

#include "host/core/scene_object.h"
#include "physics_test_scene.h"

namespace {

using host::Vec3;
using host::WheelCollider;
using host::WheelHit;
using physics_test::PhysicsScene;

constexpr float kMass = 200.0f;
constexpr float kSpring = 20000.0f;
constexpr float kTravel = 0.2f;

// The pointers do not own anything: body and wheels belong to the scene and are valid only while
// it lives. Wheels 0 and 1 are the front pair at +z, 2 and 3 the rear pair, with the even ones on
// the left.
struct Cart {
  host::Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

// A 200 kg cart whose wheel mounts sit inside its own box, so each ray starts in the chassis.
Cart BuildCart(host::Scene& scene, Vec3 at) {
  Cart cart;
  host::SceneObject& root = scene.CreateObject("Cart");
  root.transform().SetPosition(at);
  cart.body = &root.AddComponent<host::Rigidbody>();
  cart.body->mass = kMass;
  root.AddComponent<host::BoxCollider>().size = {1.2f, 0.5f, 2.0f};
  // The chassis reaches 0.6, 0.25 and 1.0 m from its centre along x, y and z, so all four mounts
  // lie inside it. Wheel rays must pass over the cart's own box to find the ground.
  const std::array<Vec3, 4> mounts{Vec3(-0.5f, -0.1f, 0.8f), Vec3(0.5f, -0.1f, 0.8f), Vec3(-0.5f, -0.1f, -0.8f),
                                   Vec3(0.5f, -0.1f, -0.8f)};
  for (size_t i = 0; i < 4; ++i) {
    host::SceneObject& w = scene.CreateObject("Wheel" + std::to_string(i), &root.transform());
    w.transform().SetLocalPosition(mounts[i]);
    WheelCollider& wheel = w.AddComponent<WheelCollider>();
    wheel.radius = 0.3f;
    wheel.mass = 10.0f;
    wheel.suspensionDistance = kTravel;
    // The last value, 0.5, places the spring's rest point halfway along the travel.
    // RestingCartCompressesEachSpringByItsShareOfTheWeight counts on it.
    wheel.suspensionSpring = {kSpring, 2500.0f, 0.5f};
    cart.wheels[i] = &wheel;
  }
  return cart;
}

// There is no floor in this scene, so three steps are enough to leave the wheels in the air.
TEST(WheelColliderTest, WithoutGroundTheHitIsClearedAndTheWheelHangsOut) {
  PhysicsScene p;
  Cart cart = BuildCart(p.scene(), {0, 20, 0});
  p.Steps(3);
  WheelHit hit;
  // A stale value is planted so that the check below proves GetGroundHit() clears the struct even
  // when it returns false.
  hit.forwardSlip = 7.0f;
  EXPECT_FALSE(cart.wheels[0]->GetGroundHit(hit));
  EXPECT_FALSE(cart.wheels[0]->isGrounded());
  EXPECT_EQ(hit.normal, host::math::kZero);
  EXPECT_EQ(hit.forwardSlip, 0.0f);
  EXPECT_EQ(hit.sidewaysSlip, 0.0f);
  Vec3 position;
  host::Quat rotation;
  cart.wheels[0]->GetWorldPose(position, rotation);
  const Vec3 mount = cart.wheels[0]->transform().position();
  EXPECT_NEAR(mount.y - position.y, kTravel, 1e-4f) << "fully extended";
}

TEST(WheelColliderTest, RestingCartCompressesEachSpringByItsShareOfTheWeight) {
  PhysicsScene p;
  p.Floor();
  Cart cart = BuildCart(p.scene(), {0, 0.7f, 0});
  p.Steps(150);
  // 200 * 9.81 / 4 = 490.5 N for each wheel. Only the body's mass counts; the 10 kg set on each
  // wheel is not part of the load.
  const float load = kMass * 9.81f / 4.0f;
  for (WheelCollider* wheel : cart.wheels) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, load, load * 0.03f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
    Vec3 centre;
    host::Quat rotation;
    wheel->GetWorldPose(centre, rotation);
    EXPECT_NEAR(centre.y, wheel->radius, 2e-3f) << "the tyre touches the floor";
    // This is the distance from the mount down to the wheel's centre, so a larger value means a
    // more extended spring.
    const float compression = wheel->transform().position().y - centre.y;
    // The spring gives 0.5 * 0.2 = 0.1 m to its rest point plus 490.5 / 20000 = 0.0245 m under
    // load, 0.1245 m in all. That leaves the wheel about 0.0755 m below its mount.
    EXPECT_NEAR(kTravel - compression, 0.5f * kTravel + load / kSpring, 2e-3f);
  }
  EXPECT_NEAR(host::math::Magnitude(cart.body->velocity()), 0.0f, 1e-3f) << "a standing cart reads no speed";
}

// Slip is positive when the tyre runs faster than the ground under it and negative when it runs
// slower. The test spins the wheels up, lets the cart gain speed, then locks them while it is
// still moving.
TEST(WheelColliderTest, ForwardSlipIsPositiveUnderWheelspinAndNegativeUnderBraking) {
  PhysicsScene p;
  p.Floor();
  Cart cart = BuildCart(p.scene(), {0, 0.55f, 0});
  p.Steps(50);
  // 600 Nm at a radius of 0.3 m asks for 2000 N at the tyre, about four times the load on each
  // wheel, so the wheels break loose.
  for (WheelCollider* w : cart.wheels) w->motorTorque = 600.0f;
  p.Steps(5);
  WheelHit hit;
  ASSERT_TRUE(cart.wheels[0]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0.3f);
  EXPECT_GT(cart.wheels[0]->rpm(), 0.0f);
  p.Steps(100);
  EXPECT_GT(cart.body->velocity().z, 5.0f);

  for (WheelCollider* w : cart.wheels) {
    // The motor is cut before braking so that the two torques do not work against each other.
    w->motorTorque = 0.0f;
    w->brakeTorque = 5000.0f;
  }
  p.Steps(20);  // the wheelspin takes a few steps to brake away
  ASSERT_TRUE(cart.wheels[0]->GetGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, -0.5f);
  EXPECT_EQ(cart.wheels[0]->rpm(), 0.0f) << "locked";
  // Four more seconds let the cart slide to a halt, and it must then stay still, not creep or rock
  // back.
  p.Steps(200);
  EXPECT_NEAR(cart.body->velocity().z, 0.0f, 1e-3f);
}

TEST(WheelColliderTest, WorldPoseCarriesSteerAndSpin) {
  PhysicsScene p;
  p.Floor();
  Cart cart = BuildCart(p.scene(), {0, 0.55f, 0});
  p.Steps(50);
  WheelCollider& front = *cart.wheels[0];
  // No step follows before the pose is read, so the pose must use the steer angle as it stands
  // now. Positive angles turn right, towards +x.
  front.steerAngle = 30.0f;
  Vec3 position;
  host::Quat rotation;
  front.GetWorldPose(position, rotation);
  const Vec3 heading = rotation * host::math::kForward;
  EXPECT_NEAR(host::math::SignedAngle(cart.body->transform().forward(), heading, host::math::kUp), 30.0f, 0.1f);

  // Steering goes back to zero so that the rotation below holds only the spin.
  front.steerAngle = 0.0f;
  front.state().spinAngle = host::math::kPi / 2;  // a quarter turn rolling forward
  front.GetWorldPose(position, rotation);
  EXPECT_NEAR((rotation * host::math::kForward).y, -1.0f, 1e-3f) << "the front of the tyre has rolled down";
}

// A wheel's mount moved or turned on the body after the cart has settled is where the next step's
// ray starts, also after another wheel of the body has gone.
TEST(WheelColliderTest, AMountMovedOnTheBodyCarriesItsRayAlong) {
  struct Case {
    const char* name;
    Vec3 shift;
    float turn;  // degrees about the body's up
    bool removeAnotherFirst;
  };
  for (const Case c : {Case{"moved out", {0.3f, 0, 0}, 0.0f, false}, Case{"turned", {0, 0, 0}, 40.0f, false},
                       Case{"moved after another went", {0, 0, -0.4f}, 0.0f, true}}) {
    SCOPED_TRACE(c.name);
    PhysicsScene p;
    p.Floor();
    Cart cart = BuildCart(p.scene(), {0, 0.55f, 0});
    p.Steps(50);
    WheelCollider& wheel = *cart.wheels[1];
    WheelHit before;
    ASSERT_TRUE(wheel.GetGroundHit(before));
    if (c.removeAnotherFirst) {
      p.scene().Destroy(cart.wheels[0]->gameObject());
      p.Steps(1);
    }
    host::Transform& mount = wheel.transform();
    mount.SetLocalPosition(mount.localPosition() + c.shift);
    mount.SetLocalRotation(host::math::Euler(0, c.turn, 0));
    p.Steps(1);
    WheelHit after;
    ASSERT_TRUE(wheel.GetGroundHit(after));
    const Vec3 moved = cart.body->transform().InverseTransformDirection(after.point - before.point);
    EXPECT_NEAR(moved.x, c.shift.x, 0.02f);
    EXPECT_NEAR(moved.z, c.shift.z, 0.02f);
    EXPECT_NEAR(host::math::SignedAngle(before.forwardDir, after.forwardDir, host::math::kUp), c.turn, 0.5f);
  }
}

// 100 Nm is a sixth of the torque in the wheelspin test, so the front tyres keep grip to steer
// with. Both the path and the heading are checked, as a cart sliding sideways would pass only the
// first.
TEST(WheelColliderTest, SteeredWheelsTurnTheCart) {
  PhysicsScene p;
  p.Floor();
  Cart cart = BuildCart(p.scene(), {0, 0.55f, 0});
  p.Steps(20);
  for (WheelCollider* w : cart.wheels) w->motorTorque = 100.0f;
  cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = 20.0f;
  p.Steps(150);
  EXPECT_GT(cart.body->transform().position().x, 1.0f) << "steering right goes to +x";
  EXPECT_GT(cart.body->transform().eulerAngles().y, 10.0f);
}

// The parameter is the length of one physics step in seconds.
class CartAtEveryStepLength : public ::testing::TestWithParam<float> {};

// Parked with the brakes on, at any step length: no creep, no jitter in the wheels.
TEST_P(CartAtEveryStepLength, ParkedCartStaysPut) {
  PhysicsScene p;
  p.Floor();
  Cart cart = BuildCart(p.scene(), {0, 0.55f, 0});
  p.Steps(150);  // settle at the normal step
  for (WheelCollider* w : cart.wheels) w->brakeTorque = 50.0f;
  host::Time::SetFixedDeltaTime(GetParam());
  // Taken after the cart has settled, so the suspension's first movement is not counted as creep.
  const Vec3 start = cart.body->transform().position();
  Vec3 wheelStart;
  host::Quat spin;
  cart.wheels[0]->GetWorldPose(wheelStart, spin);
  // The tiniest steps get more rounds, yet 5000 steps of 1e-7 s are only half a millisecond. These
  // rows look for errors that build up per step, while 200 steps of 0.05 s cover ten seconds of
  // standing.
  const int steps = GetParam() < 1e-5f ? 5000 : 200;
  p.StepsOf(GetParam(), steps);
  // The step length is a global setting that outlives the scene and is read by Steps(). It is put
  // back before the checks, so a failed one cannot leave it changed for later tests.
  host::Time::SetFixedDeltaTime(host::Time::kDefaultFixedDeltaTime);
  EXPECT_LT(host::math::Distance(cart.body->transform().position(), start), 1e-3f);
  Vec3 wheelEnd;
  cart.wheels[0]->GetWorldPose(wheelEnd, spin);
  EXPECT_LT(host::math::Distance(wheelEnd, wheelStart), 1e-3f);
  EXPECT_EQ(cart.wheels[0]->rpm(), 0.0f);
}

// The values run from a ten-millionth of a second to 0.05 s, on both sides of the 1e-5 limit that
// picks the step count and including the 0.02 s used elsewhere.
INSTANTIATE_TEST_SUITE_P(Steps, CartAtEveryStepLength, ::testing::Values(1e-7f, 2e-7f, 0.0005f, 0.02f, 0.05f));

}  // namespace
