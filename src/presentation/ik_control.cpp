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

namespace {

// Transform::RotateAround for a transform whose world position, rotation and parent rotation
// are known.
void RotateAroundFrom(host::Transform& t, const host::Quat& frame, const host::Vec3& position,
                      const host::Quat& rotation, const host::Vec3& point, const host::Vec3& axis, float degrees) {
  const host::Quat delta = host::math::AngleAxis(degrees, axis);
  t.SetPosition(point + delta * (position - point));
  t.SetRotationUnder(frame, delta * rotation);
}

// The orientation a pivot at `from` takes when it looks at `point`; a point on the pivot leaves
// it as it was.
host::Quat LookFrom(const host::Vec3& from, const host::Vec3& point, const host::Quat& unchanged) {
  const host::Vec3 direction = point - from;
  if (host::math::SqrMagnitude(direction) < 1e-12f) return unchanged;
  return host::math::LookRotation(direction, host::math::kUp);
}

}  // namespace

// The pivot steps in closed form: the carrier takes the bone's orientation while the pivot looks
// at the joint's far end, and keeps it relative to the pivot while the pivot turns to look at the
// goal. Only the final pose of the pivots is written (see LeavePivots): nothing reads them in
// between, and every transform write would make the arm's world poses stale again.
IKControl::Aimed IKControl::Aim(host::Transform& bone, const host::Quat& boneFrame, const host::Vec3& jointEnd,
                                const host::Vec3& goal) const {
  const host::Vec3 joint = bone.position();
  const host::Quat lookingAtEnd = LookFrom(joint, jointEnd, armIK->rotation());
  const host::Quat lookingAtGoal = LookFrom(joint, goal, lookingAtEnd);
  const host::Quat carried = glm::normalize(glm::inverse(lookingAtEnd) * bone.RotationUnder(boneFrame));
  const host::Quat turned = glm::normalize(lookingAtGoal * carried);
  bone.SetRotationUnder(boneFrame, turned);
  return {joint, lookingAtGoal, turned};
}

void IKControl::LeavePivots(const Aimed& last) const {
  armIK->SetPosition(last.joint);
  armIK->SetRotation(last.pivot);
  armRotation->SetPosition(last.joint);
  armRotation->SetRotation(last.bone);
}

void IKControl::Bend(host::Transform& upperArm, const host::Quat& upperFrame, const host::Vec3& goal) const {
  const host::Vec3 shoulder = upperArm.position();
  const float distance = std::min(host::math::Distance(shoulder, goal), armLength - kReachMargin);
  const float bend = ShoulderBend(upperArmLength, forearmLength, distance);
  const host::Quat rotation = upperArm.RotationUnder(upperFrame);
  RotateAroundFrom(upperArm, upperFrame, shoulder, rotation, shoulder, rotation * host::math::kForward,
                   -bend * kRadiansToDegrees);
}

void IKControl::LateUpdate() {
  // An arm that is not wired up keeps whatever pose it has.
  if (!forearm || !hand || !target || !armIK || !armRotation) return;
  host::Transform& upperArm = transform();
  host::Transform& fore = *forearm.Get();
  const host::Vec3 goal = target->position();
  // The solve turns the upper arm and the forearm only, so the upper arm's parent keeps its
  // rotation throughout.
  const host::Quat upperFrame = upperArm.parentRotation();
  const host::Quat incomingUpper = upperArm.RotationUnder(upperFrame);
  const host::Quat incomingFore = fore.rotation();

  Aim(upperArm, upperFrame, fore.position(), goal);
  Bend(upperArm, upperFrame, goal);
  LeavePivots(Aim(fore, fore.parentRotation(), hand->position(), goal));
  const host::Vec3 shoulder = upperArm.position();
  RotateAroundFrom(upperArm, upperFrame, shoulder, upperArm.RotationUnder(upperFrame), shoulder, goal - shoulder,
                   elbowAngle);

  transition = host::math::Clamp01(transition);
  upperArm.SetRotationUnder(upperFrame, host::math::Slerp(incomingUpper, upperArm.RotationUnder(upperFrame), transition));
  const host::Quat foreFrame = fore.parentRotation();
  fore.SetRotationUnder(foreFrame, host::math::Slerp(incomingFore, fore.RotationUnder(foreFrame), transition));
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
