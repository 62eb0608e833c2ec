#pragma once
// One wheel of a vehicle: a ray-cast suspension and a tyre, attached to the nearest Rigidbody
// above it. The physics world steps all wheels of a body together once per physics step (see
// bullet/wheel_action.h); the drive model only sets torques and the steer angle and reads back.
//
// Geometry: the wheel's object (plus `center`) gives the wheel centre at full compression; the
// wheel hangs `suspensionDistance` lower at full extension. Its local axes give the suspension
// direction (up), the rolling direction (forward) and the axle (right).

#include "host/core/component.h"
#include "host/math/math.h"
#include "host/physics/suspension_spring.h"
#include "host/physics/wheel_friction_curve.h"
#include "host/physics/wheel_hit.h"

namespace host {

class Rigidbody;

// What the stepping leaves behind for the read-outs; written only by the physics world.
struct WheelState {
  double spinVelocity = 0.0;   ///< radians per second about the axle, positive rolling forward
  double spinAngle = 0.0;      ///< radians, kept within one turn
  float extension = 0.0f;      ///< metres below full compression, 0..suspensionDistance
  bool grounded = false;
  bool stepped = false;        ///< false until the first physics step (the wheel hangs fully out)
  WheelHit hit;
  // Pose of the wheel's mount (centre at full compression) in the body object's frame.
  Vec3 mountPosition{0, 0, 0};
  Quat mountRotation{1, 0, 0, 0};
  Rigidbody* body = nullptr;   ///< the body whose action steps this wheel
  // The physics world's caches: the body looked up for the wheel (as of a lookup epoch), and the
  // transform revision and body the mount pose was last worked out for.
  Rigidbody* lookedUpBody = nullptr;
  uint64_t lookupEpoch = 0;
  unsigned long long mountRevision = 0;
  const Rigidbody* mountBody = nullptr;
  Vec3 mountCenter{0, 0, 0};
  bool registered = false;
};

class WheelCollider final : public Component {
  DL_COMPONENT(WheelCollider)
 public:
  // Shape, suspension and tyre (scene content).
  float radius = 0.5f;                ///< metres
  float mass = 20.0f;                 ///< kilograms; the wheel spins like a disc of this mass
  float wheelDampingRate = 0.25f;     ///< N·m per rad/s of spin, always slowing the wheel
  float rollingResistance = 0.015f;   ///< rolling resistance coefficient: torque = this x load x radius
  float suspensionDistance = 0.3f;    ///< suspension travel, metres
  float forceAppPointDistance = 0.0f; ///< height above the contact at which tyre forces act, metres
  Vec3 center{0, 0, 0};               ///< wheel centre at full compression, local frame
  SuspensionSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  // Inputs from the drive model; each keeps its value until it is set again.
  float steerAngle = 0.0f;   ///< degrees about the wheel's up axis, positive turns right
  float motorTorque = 0.0f;  ///< N·m, positive drives forward
  float brakeTorque = 0.0f;  ///< N·m, slows the spin whichever way it turns (negative counts as 0)

  bool isGrounded() const { return state_.grounded; }
  float rpm() const;
  // World pose of the wheel centre, with suspension travel, steering and spin.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  // The ground contact; without one the hit is cleared (zero normal, zero slips) and false returned.
  bool GetGroundHit(WheelHit& hit) const;
  Rigidbody* attachedRigidbody() const;
  float spinInertia() const { return 0.5f * mass * radius * radius; }

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("radius", self.radius);
    visit("mass", self.mass);
    visit("wheelDampingRate", self.wheelDampingRate);
    visit("rollingResistance", self.rollingResistance);
    visit("suspensionDistance", self.suspensionDistance);
    visit("forceAppPointDistance", self.forceAppPointDistance);
    visit("center", self.center);
    visit("spring", self.suspensionSpring.spring);
    visit("damper", self.suspensionSpring.damper);
    visit("targetPosition", self.suspensionSpring.targetPosition);
    visit("steerAngle", self.steerAngle);
    visit("motorTorque", self.motorTorque);
    visit("brakeTorque", self.brakeTorque);
    visit("rpm", self.rpm());
    visit("isGrounded", self.isGrounded());
    visit("forwardSlip", self.state_.hit.forwardSlip);
    visit("sidewaysSlip", self.state_.hit.sidewaysSlip);
  }

  // Engine side.
  WheelState& state() { return state_; }
  const WheelState& state() const { return state_; }

 private:
  WheelState state_;
};

}  // namespace host
