#include "host/physics/rigidbody.h"

#include "host/core/scene.h"
#include "host/physics/bullet/body_native.h"
#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/physics_world.h"

namespace host {

using bullet::ToBt;
using bullet::ToVec3;

Rigidbody::Rigidbody() : native_(std::make_unique<bullet::BodyNative>()) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  // FindSystem may return null, in which case there is no world to leave.
  if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

Vec3 Rigidbody::velocity() const { return ToVec3(native_->body.getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
  native_->body.setLinearVelocity(ToBt(v));
  // Bullet puts resting bodies to sleep and does not move them, so a new velocity must also wake
  // the body.
  native_->body.activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return ToVec3(native_->body.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (freezeRotation) return;
  native_->body.setAngularVelocity(ToBt(w));
  native_->body.activate(true);
}

Vec3 Rigidbody::centerOfMass() const { return native_->centerOfMass; }

void Rigidbody::SetCenterOfMass(const Vec3& localPoint) {
  native_->centerOfMassSet = true;
  native_->centerOfMass = localPoint;
  native_->shapeDirty = true;  // the compound is rebuilt around it before the next step
}

Vec3 Rigidbody::worldCenterOfMass() const {
  // Uses the transform's position and rotation but not its scale, so the local point is in
  // unscaled metres.
  return transform().position() + transform().rotation() * native_->centerOfMass;
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  // Bullet wants the offset from the centre of mass in world axes and returns linear velocity plus
  // angular velocity cross offset.
  return ToVec3(native_->body.getVelocityInLocalPoint(ToBt(worldPoint) - native_->body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  btRigidBody& b = native_->body;
  if (isKinematic) return;
  b.activate(true);
  // With mass 2 and a vector of length 10, Force pushes with 10 N, Acceleration with 20 N, Impulse
  // adds 5 m/s and VelocityChange adds 10 m/s.
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass)); break;
    case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
  }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPosition, ForceMode mode) {
  btRigidBody& b = native_->body;
  if (isKinematic) return;
  b.activate(true);
  const btVector3 arm = ToBt(worldPosition) - b.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: b.applyForce(ToBt(force), arm); break;
    case ForceMode::Acceleration: b.applyForce(ToBt(force * mass), arm); break;
    case ForceMode::Impulse: b.applyImpulse(ToBt(force), arm); break;
    // Scaling by mass makes the centre of mass gain exactly the given velocity; the same impulse
    // also adds spin that depends on the arm.
    case ForceMode::VelocityChange: b.applyImpulse(ToBt(force * mass), arm); break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  btRigidBody& b = native_->body;
  if (isKinematic || freezeRotation) return;
  b.activate(true);
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: world inertia (R I R^T) times it.
      const btMatrix3x3& r = b.getWorldTransform().getBasis();
      const btVector3 invDiag = b.getInvInertiaDiagLocal();
      // An inverse inertia of 0 marks an axis that can't turn, so it gets no torque instead of a
      // division by zero. An inverse diagonal of (0.5, 0.25, 0) gives (2, 4, 0).
      const btVector3 diag(invDiag.x() > 0 ? 1 / invDiag.x() : 0, invDiag.y() > 0 ? 1 / invDiag.y() : 0,
                           invDiag.z() > 0 ? 1 / invDiag.z() : 0);
      // Read right to left: turn the acceleration into the body's axes, scale each axis by its
      // inertia, turn the result back to world axes.
      b.applyTorque(r * (diag * (r.transpose() * t)));
      break;
    }
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t); break;
  }
}

void Rigidbody::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
