#include "host/physics/wheel_collider.h"

#include "host/core/scene.h"
#include "host/physics/physics_world.h"
#include "host/physics/rigidbody.h"

namespace host {

float WheelCollider::rpm() const {
  // Radians per second to turns per minute: 10 rad/s is about 95.5 rpm.
  constexpr double kRpmPerRadianPerSecond = 60.0 / 6.283185307179586;
  return static_cast<float>(state_.spinVelocity * kRpmPerRadianPerSecond);
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  const Quat mount = t.rotation();
  // Until the first step there is no measured extension, so the wheel is shown hanging at full
  // travel.
  const float extension = state_.stepped ? state_.extension : suspensionDistance;
  position = t.position() + mount * center - mount * math::kUp * extension;
  const float spinDegrees = static_cast<float>(state_.spinAngle) * math::kRad2Deg;
  // Applied right to left: spin about the axle, then steer about the up axis, then the mount's
  // rotation. Swapping the first two would make the steering axis spin with the wheel.
  rotation = mount * math::AngleAxis(steerAngle, math::kUp) * math::AngleAxis(spinDegrees, math::kRight);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!state_.grounded) {
    hit = {};
    return false;
  }
  hit = state_.hit;
  return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  // Starts at the wheel's own object and climbs to the nearest active, enabled body; disabled ones
  // are passed over.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

void WheelCollider::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void WheelCollider::OnDisable() {
  if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

void WheelCollider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
