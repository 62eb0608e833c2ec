#include "host/physics/bullet/wheel_action.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "host/core/scene_object.h"
#include "host/physics/bullet/body_native.h"
#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/bullet/ray_callback.h"
#include "host/physics/bullet/ray_cast.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "host/physics/wheel_dynamics.h"

namespace host::bullet {
namespace {

// Sizes the fixed arrays in Step; wheels past the sixteenth get no ray, no forces and no stored
// result.
constexpr size_t kMaxWheels = 16;

// What the step keeps of a wheel beside its tyre (the tyres lie together, as the tyre pass takes
// them).
struct Probe {
  wheels::SuspensionSettings suspension;
  float extension = 0.0f;
  Ref<Collider> ground;
  btRigidBody* groundBody = nullptr;  // a moving body under the wheel, pushed back by it
};

// The body's motion as it will be once this step's forces (gravity among them) have acted: the
// wheels answer what the step will do to the body, so a standing vehicle's springs carry exactly
// its weight at every step length.
ChassisState Predicted(const btRigidBody& rb, btScalar seconds) {
  ChassisState c;
  // Needs applyGravity to have run already, so that the total force includes gravity. For 1000 kg
  // and gravity of 9.81, the force of -9810 gives an acceleration of -9.81, or about -0.196 m/s
  // over a 0.02 s step.
  const btVector3 pushed = rb.getTotalForce() * rb.getInvMass() * rb.getLinearFactor();
  const btVector3 turned = (rb.getInvInertiaTensorWorld() * rb.getTotalTorque()) * rb.getAngularFactor();
  c.linearVelocity = ToVec3(rb.getLinearVelocity() + pushed * seconds);
  c.angularVelocity = ToVec3(rb.getAngularVelocity() + turned * seconds);
  c.centerOfMass = ToVec3(rb.getCenterOfMassPosition());
  c.inverseMass = rb.getInvMass();
  const btMatrix3x3& inertia = rb.getInvInertiaTensorWorld();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) c.inverseInertia[col][row] = inertia[row][col];
  }
  c.angularFactor = ToVec3(rb.getAngularFactor());
  return c;
}

// Null for anything that is not a rigid body or has no inverse mass; such ground is treated as
// standing still and is not pushed.
btRigidBody* MovingBody(const btCollisionObject* object) {
  btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(object));
  return body && body->getInvMass() > 0.0f ? body : nullptr;
}

// How fast the ground moves under a wheel. Another vehicle's own action may be changing its
// velocity at this moment, so a vehicle is read as it was when the step began; any other body
// keeps its velocity until the pushes at the end of the step.
btVector3 GroundVelocity(const btCollisionObject* object, btRigidBody& ground, const btVector3& point) {
  const CollisionOwner* owner = OwnerOf(object);
  if (owner && owner->body) {
    if (const WheelAction* action = owner->body->native().wheels.get()) return action->VelocityAtStart(point);
  }
  // Bullet expects the offset from the centre of mass, not a world position.
  return ground.getVelocityInLocalPoint(point - ground.getCenterOfMassPosition());
}

using SuspensionRay = WheelAction::SuspensionRay;
using MountFrame = WheelAction::MountFrame;

SuspensionRay RayOf(const WheelCollider& wheel, const btTransform& objectFrame, MountFrame& mountFrame) {
  const WheelState& s = wheel.state();
  const btTransform mount = objectFrame * mountFrame.Of(s.mountRotation, s.mountPosition);
  SuspensionRay ray;
  ray.rotation = ToQuat(mount.getRotation());
  ray.up = ray.rotation * math::kUp;
  ray.radius = std::max(wheel.radius, 1e-3f);
  ray.travel = std::max(wheel.suspensionDistance, 0.0f);
  const Vec3 top = ToVec3(mount.getOrigin());
  ray.from = ToBt(top + ray.up * ray.radius);
  ray.to = ToBt(top - ray.up * (ray.travel + ray.radius));
  return ray;
}

// Casts the suspension ray and fills in the contact.
void Cast(const WheelCollider& wheel, const SuspensionRay& cast, const RegionRays& region, const Rigidbody& self,
          Probe& probe, wheels::TyreWheel& tyre) {
  const float r = cast.radius;
  const float travel = cast.travel;
  const float length = travel + 2.0f * r;
  const Vec3& up = cast.up;
  const Quat& rotation = cast.rotation;

  FilteredRayCallback ray(cast.from, cast.to);
  ray.excludedBody = &self;
  ray.castingLayer = wheel.gameObject().layer();
  region.Cast(cast.from, cast.to, ray);

  probe.extension = travel;
  tyre.grounded = ray.hasHit();
  if (!tyre.grounded) return;

  wheels::GroundContact& c = tyre.contact;
  const float extension = ray.m_closestHitFraction * length - 2.0f * r;
  probe.extension = std::clamp(extension, 0.0f, travel);
  c.compression = travel - extension;
  c.point = ToVec3(ray.m_hitPointWorld);
  c.normal = math::Normalized(ToVec3(ray.m_hitNormalWorld));
  if (c.normal == math::kZero) c.normal = up;
  const Vec3 heading = math::AngleAxis(wheel.steerAngle, up) * (rotation * math::kForward);
  c.forward = math::Normalized(math::ProjectOnPlane(heading, c.normal));
  if (c.forward == math::kZero) c.forward = math::Normalized(math::ProjectOnPlane(rotation * math::kUp, c.normal));
  c.sideways = math::Cross(c.normal, c.forward);
  c.forcePoint = c.point + up * wheel.forceAppPointDistance;
  probe.ground = ray.hitCollider();
  probe.groundBody = MovingBody(ray.m_collisionObject);
  c.groundVelocity = probe.groundBody
                         ? ToVec3(GroundVelocity(ray.m_collisionObject, *probe.groundBody, ray.m_hitPointWorld))
                         : math::kZero;
}

void Prepare(const WheelCollider& wheel, Probe& probe, wheels::TyreWheel& t) {
  const WheelState& s = wheel.state();
  t.forwardCurve = &wheel.forwardFriction;
  t.sidewaysCurve = &wheel.sidewaysFriction;
  t.radius = std::max(wheel.radius, 1e-3f);
  t.inertia = std::max(wheel.spinInertia(), 1e-4f);
  t.dampingRate = std::max(wheel.wheelDampingRate, 0.0f);
  t.rollingResistance = std::max(wheel.rollingResistance, 0.0f);
  t.motorTorque = wheel.motorTorque;
  t.brakeTorque = std::max(wheel.brakeTorque, 0.0f);
  t.spinVelocity = s.spinVelocity;
  t.spinAngle = s.spinAngle;
  probe.suspension = {std::max(wheel.suspensionDistance, 0.0f), wheel.suspensionSpring.spring,
                      wheel.suspensionSpring.damper, wheel.suspensionSpring.targetPosition};
}

void Store(WheelCollider& wheel, const Probe& probe, const wheels::TyreWheel& t) {
  WheelState& s = wheel.state();
  s.spinVelocity = t.spinVelocity;
  s.spinAngle = t.spinAngle;
  s.extension = probe.extension;
  s.grounded = t.grounded;
  s.stepped = true;
  if (!t.grounded) {
    s.hit = {};
    return;
  }
  s.hit = {t.contact.point, t.contact.normal, t.contact.forward, t.contact.sideways,
           t.load, t.forwardSlip, t.sidewaysSlip, probe.ground};
}

}  // namespace

struct WheelAction::Scratch {
  std::vector<Probe> probes;
  std::vector<wheels::TyreWheel> tyres;
  std::vector<wheels::SuspensionWheel> springs;
  std::vector<size_t> springOf;
};

WheelAction::WheelAction(Rigidbody& body) : body_(&body), scratch_(std::make_unique<Scratch>()) {}

WheelAction::~WheelAction() = default;

const btTransform& WheelAction::MountFrame::Of(const Quat& rotation, const Vec3& position) {
  // Compared bit for bit, so a mount is never taken for another that only compares equal.
  if (!known || std::memcmp(&rotation, &madeFromRotation, sizeof(Quat)) != 0 ||
      std::memcmp(&position, &madeFromPosition, sizeof(Vec3)) != 0) {
    frame = btTransform(ToBt(rotation), ToBt(position));
    madeFromRotation = rotation;
    madeFromPosition = position;
    known = true;
  }
  return frame;
}

void WheelAction::Add(WheelCollider& wheel) {
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) != wheels_.end()) return;
  wheels_.push_back(&wheel);
  mounts_.emplace_back();
}

void WheelAction::Remove(WheelCollider& wheel) {
  const auto at = std::find(wheels_.begin(), wheels_.end(), &wheel);
  if (at == wheels_.end()) return;
  mounts_.erase(mounts_.begin() + (at - wheels_.begin()));
  wheels_.erase(at);
}

void WheelAction::Step(btScalar seconds) {
  if (!(seconds > 0)) return;
  btRigidBody& rb = body_->native().body;
  const ChassisState before = Predicted(rb, seconds);
  ChassisState chassis = before;

  const size_t count = std::min(wheels_.size(), kMaxWheels);
  const size_t cast = std::min(count, rays_.size());
  Scratch& scratch = *scratch_;
  scratch.probes.resize(count);
  scratch.tyres.resize(count);
  scratch.springs.resize(count);
  scratch.springOf.resize(count);
  std::span<Probe> probes(scratch.probes);
  std::span<wheels::TyreWheel> tyres(scratch.tyres);
  for (size_t i = 0; i < count; ++i) {
    probes[i] = Probe{};
    tyres[i] = wheels::TyreWheel{};
    Prepare(*wheels_[i], probes[i], tyres[i]);
    if (i < cast) Cast(*wheels_[i], rays_[i], region_, *body_, probes[i], tyres[i]);
  }
  // Suspension first: it decides how hard each tyre is pressed on the ground.
  std::span<wheels::SuspensionWheel> springs(scratch.springs);
  std::span<size_t> springOf(scratch.springOf);
  size_t grounded = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!tyres[i].grounded) continue;
    springs[grounded] = {probes[i].suspension, tyres[i].contact, 0.0f};
    springOf[grounded++] = i;
  }
  wheels::SolveSuspension(springs.first(grounded), chassis, seconds);
  for (size_t g = 0; g < grounded; ++g) {
    const Probe& p = probes[springOf[g]];
    wheels::TyreWheel& tyre = tyres[springOf[g]];
    tyre.load = springs[g].impulse / seconds;
    if (p.groundBody) {
      pushes_.push_back({p.groundBody, ToBt(-tyre.contact.normal * springs[g].impulse), ToBt(tyre.contact.point)});
    }
  }
  wheels::StepTyres(tyres, chassis, seconds);

  // Only the wheels' own change goes back: Bullet applies the step's forces itself.
  if (chassis.movable()) {
    rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(chassis.linearVelocity - before.linearVelocity));
    rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(chassis.angularVelocity - before.angularVelocity));
  }
  for (size_t i = 0; i < count; ++i) {
    if (btRigidBody* ground = probes[i].groundBody) {
      pushes_.push_back({ground, ToBt(-tyres[i].groundImpulse), ToBt(tyres[i].contact.point)});
    }
    Store(*wheels_[i], probes[i], tyres[i]);
  }
}

void WheelAction::BeginStep(btCollisionWorld& world) {
  const BodyNative& native = body_->native();
  const btRigidBody& rb = native.body;
  startLinear_ = rb.getLinearVelocity();
  startAngular_ = rb.getAngularVelocity();
  startCenter_ = rb.getCenterOfMassPosition();
  pushes_.clear();

  const btTransform objectFrame = rb.getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-native.centerOfMass));
  rays_.clear();
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 hi = -lo;
  for (size_t i = 0; i < std::min(wheels_.size(), kMaxWheels); ++i) {
    rays_.push_back(RayOf(*wheels_[i], objectFrame, mounts_[i]));
    for (const btVector3& end : {rays_.back().from, rays_.back().to}) {
      lo.setMin(end);
      hi.setMax(end);
    }
  }
  region_.Gather(world, lo, hi);
}

btVector3 WheelAction::VelocityAtStart(const btVector3& point) const {
  // The start values are written only in BeginStep, so several actions can read them at once
  // during their steps.
  return startLinear_ + startAngular_.cross(point - startCenter_);
}

void WheelAction::FinishStep() {
  for (const GroundPush& push : pushes_) {
    push.body->applyImpulse(push.impulse, push.point - push.body->getCenterOfMassPosition());
    // applyImpulse does not wake a sleeping body, so it is activated explicitly.
    push.body->activate(true);
  }
  pushes_.clear();
}

}  // namespace host::bullet
