#include "presentation/ik_control.h"

#include <algorithm>
#include <cmath>

#include "host/core/scene.h"
#include "presentation/arm_solve_batch.h"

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

using host::Quat;
using host::Vec3;

// The orientation a pivot at `from` takes when it looks at `point`; a point on the pivot leaves
// it as it was.
Quat LookFrom(const Vec3& from, const Vec3& point, const Quat& unchanged) {
  const Vec3 direction = point - from;
  if (host::math::SqrMagnitude(direction) < 1e-12f) return unchanged;
  return host::math::LookRotation(direction, host::math::kUp);
}

// One aim of a bone at the goal: the pivot at the joint looks at the bone's far end, the carrier
// takes the bone's orientation, the pivot turns to look at the goal and the bone takes the
// carrier's. `pivot` is the pivot's orientation before, kept when it cannot look.
struct Aim {
  Quat pivot;  // where the pivot ends, looking at the goal
  Quat bone;
};
Aim AimAt(const Vec3& joint, const Vec3& farEnd, const Vec3& goal, const Quat& bone, const Quat& pivot) {
  const Quat atEnd = LookFrom(joint, farEnd, pivot);
  const Quat atGoal = LookFrom(joint, goal, atEnd);
  return {atGoal, glm::normalize(atGoal * glm::normalize(glm::inverse(atEnd) * bone))};
}

// A world turn about a point, applied to whatever it carries.
struct Turn {
  Vec3 centre;
  Quat rotation;
  Vec3 Move(const Vec3& p) const { return centre + rotation * (p - centre); }
  Quat Carry(const Quat& q) const { return glm::normalize(rotation * q); }
};

}  // namespace

// The steps of the solve are worked out on world values and written to the bones once at the
// end: turning a bone carries its descendants rigidly, so each step's turn is applied to the
// elbow, the wrist, the forearm and the pivots as plain vectors and rotations.
IKControl::ArmPose IKControl::Solve(const ArmPose& incoming, const Vec3& goal) const {
  ArmPose arm = incoming;
  const Vec3 shoulder = arm.shoulder;
  // Turning the upper arm carries the forearm and hand, and the pivots that hang from it; a step
  // that places the pivots itself afterwards need not carry them.
  auto turnUpperArm = [&](const Turn& turn, bool carryPivots) {
    arm.elbow = turn.Move(arm.elbow);
    arm.wrist = turn.Move(arm.wrist);
    arm.upper = turn.Carry(arm.upper);
    arm.fore = turn.Carry(arm.fore);
    if (!carryPivots) return;
    arm.pivotPosition = turn.Move(arm.pivotPosition);
    arm.pivot = turn.Carry(arm.pivot);
    arm.carrierPosition = turn.Move(arm.carrierPosition);
    arm.carrier = turn.Carry(arm.carrier);
  };

  // Aim the upper arm from the shoulder, past the elbow, at the goal.
  {
    const Aim aim = AimAt(shoulder, arm.elbow, goal, arm.upper, arm.pivot);
    turnUpperArm({shoulder, aim.bone * glm::inverse(arm.upper)}, false);
    arm.upper = aim.bone;
    arm.pivotPosition = arm.carrierPosition = shoulder;
    arm.pivot = aim.pivot;
    arm.carrier = aim.bone;
  }
  // Bend at the shoulder about the upper arm's own forward axis.
  {
    const float distance = std::min(host::math::Distance(shoulder, goal), armLength - kReachMargin);
    const float bend = ShoulderBend(upperArmLength, forearmLength, distance);
    // The pivots are placed again by the forearm's aim, which only reads the pivot's
    // orientation (when the wrist sits on the elbow).
    const Turn turn{shoulder, host::math::AngleAxis(-bend * kRadiansToDegrees, arm.upper * host::math::kForward)};
    turnUpperArm(turn, false);
    arm.pivot = turn.Carry(arm.pivot);
  }
  // Aim the forearm the same way, from the elbow, past the wrist, at the goal.
  {
    const Aim aim = AimAt(arm.elbow, arm.wrist, goal, arm.fore, arm.pivot);
    arm.wrist = Turn{arm.elbow, aim.bone * glm::inverse(arm.fore)}.Move(arm.wrist);
    arm.fore = aim.bone;
    arm.pivotPosition = arm.carrierPosition = arm.elbow;
    arm.pivot = aim.pivot;
    arm.carrier = aim.bone;
  }
  // Swing the elbow about the shoulder-goal line.
  turnUpperArm({shoulder, host::math::AngleAxis(elbowAngle, goal - shoulder)}, true);
  return arm;
}

void IKControl::OnEnable() { scene().System<ArmSolveBatch>().Add(*this); }

void IKControl::OnDisable() {
  if (ArmSolveBatch* batch = scene().FindSystem<ArmSolveBatch>()) batch->Remove(*this);
}

bool IKControl::wired() const { return forearm && hand && target && armIK && armRotation; }

void IKControl::SolveStep() {
  // An arm that is not wired up keeps whatever pose it has.
  if (!wired()) return;
  host::Transform& upperArm = transform();
  host::Transform& fore = *forearm.Get();
  const Vec3 goal = target->position();

  ArmPose incoming;
  incoming.shoulder = upperArm.position();
  incoming.elbow = fore.position();
  incoming.wrist = hand->position();
  incoming.upper = upperArm.rotation();
  incoming.fore = fore.rotation();
  incoming.pivotPosition = armIK->position();
  incoming.pivot = armIK->rotation();
  incoming.carrierPosition = armRotation->position();
  incoming.carrier = armRotation->rotation();
  const ArmPose solved = Solve(incoming, goal);

  // Blend from the incoming pose; the forearm blends from where the blended upper arm carries it.
  transition = host::math::Clamp01(transition);
  const Quat upper = host::math::Slerp(incoming.upper, solved.upper, transition);
  const Turn blend{incoming.shoulder, upper * glm::inverse(solved.upper)};
  upperArm.SetRotationUnder(upperArm.parentRotation(), upper);
  fore.SetRotationUnder(fore.parentRotation(), host::math::Slerp(incoming.fore, blend.Carry(solved.fore), transition));
  // The pivots end where the steps leave them, carried along by the blend.
  armIK->SetPosition(blend.Move(solved.pivotPosition));
  armIK->SetRotation(blend.Carry(solved.pivot));
  armRotation->SetPosition(blend.Move(solved.carrierPosition));
  armRotation->SetRotation(blend.Carry(solved.carrier));
}

void IKControl::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation
