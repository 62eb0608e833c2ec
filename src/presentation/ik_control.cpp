#include "presentation/ik_control.h"

#include <algorithm>
#include <cmath>

#include "host/core/scene.h"

namespace presentation {
namespace {

// Keeps the clamped distance strictly inside reach so the bend stays a real angle.
constexpr float kReachMargin = 0.00001f;
// 180/pi as a single-precision literal: the bend's degrees come out the same on every build.
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

void IKControl::Start() {
  CreatePivots();
  MeasureLengths();
}

void IKControl::CreatePivots() {
  host::Scene& owner = scene();
  host::Transform& pivot = owner.CreateObject("Arm IK").transform();
  pivot.SetParent(&transform(), true);
  armIK = pivot;
  host::Transform& carrier = owner.CreateObject("Arm Rotation").transform();
  carrier.SetParent(&pivot, true);
  armRotation = carrier;
}

void IKControl::MeasureLengths() {
  // Without both bones there is nothing to measure; the solve skips such an arm anyway.
  if (!forearm || !hand) return;
  const host::Vec3 elbow = forearm->position();
  upperArmLength = host::math::Distance(transform().position(), elbow);
  forearmLength = host::math::Distance(elbow, hand->position());
  armLength = forearmLength + upperArmLength;
}

float IKControl::ShoulderBend(float upper, float fore, float distance) {
  if (distance <= 0.0f || upper <= 0.0f) return 0.0f;
  const float cosine = ((upper * upper - fore * fore) + distance * distance) / (distance + distance) / upper;
  return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

void IKControl::Aim(host::Transform& bone, const host::Vec3& jointEnd, const host::Vec3& goal) const {
  host::Transform& pivot = *armIK.Get();
  host::Transform& carrier = *armRotation.Get();
  const host::Vec3 joint = bone.position();
  pivot.SetPosition(joint);
  pivot.LookAt(jointEnd);
  carrier.SetPosition(joint);
  carrier.SetRotation(bone.rotation());
  // The carrier turns with its parent from "looking at the joint" to "looking at the goal".
  pivot.LookAt(goal);
  bone.SetRotation(carrier.rotation());
}

void IKControl::Bend(host::Transform& upperArm, const host::Vec3& goal) const {
  const host::Vec3 shoulder = upperArm.position();
  const float distance = std::min(host::math::Distance(shoulder, goal), armLength - kReachMargin);
  const float bend = ShoulderBend(upperArmLength, forearmLength, distance);
  upperArm.RotateAround(shoulder, upperArm.forward(), -bend * kRadiansToDegrees);
}

void IKControl::LateUpdate() {
  // An arm that is not wired up keeps whatever pose it has.
  if (!forearm || !hand || !target || !armIK || !armRotation) return;
  host::Transform& upperArm = transform();
  host::Transform& fore = *forearm.Get();
  const host::Vec3 goal = target->position();
  const host::Quat incomingUpper = upperArm.rotation();
  const host::Quat incomingFore = fore.rotation();

  Aim(upperArm, fore.position(), goal);
  Bend(upperArm, goal);
  Aim(fore, hand->position(), goal);
  const host::Vec3 shoulder = upperArm.position();
  upperArm.RotateAround(shoulder, goal - shoulder, elbowAngle);

  transition = host::math::Clamp01(transition);
  upperArm.SetRotation(host::math::Slerp(incomingUpper, upperArm.rotation(), transition));
  fore.SetRotation(host::math::Slerp(incomingFore, fore.rotation(), transition));
}

void IKControl::Describe(host::FieldSink& out) const {
  out.Field("forearm", forearm);
  out.Field("hand", hand);
  out.Field("target", target);
  out.Field("transition", transition);
  out.Field("elbowAngle", elbowAngle);
  out.Field("armIK", armIK);
  out.Field("armRotation", armRotation);
  out.Field("upperArmLength", upperArmLength);
  out.Field("forearmLength", forearmLength);
  out.Field("armLength", armLength);
}

}  // namespace presentation
