#include "vehicle/wall_scrape.h"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.h"
#include "host/physics/collision.h"
#include "host/physics/rigidbody.h"

namespace vehicle {

using host::Vec3;
namespace math = host::math;

void WallScrape::Awake() { body_ = gameObject().GetComponent<host::Rigidbody>(); }

void WallScrape::FixedUpdate() {
  if (const host::Rigidbody* body = body_.Get()) velocityBeforeStep_ = body->velocity();
  handledThisStep_ = false;
}

// The level direction out of the wall, or zero when the contact is no wall: other bodies are
// left to the contact itself, and ground faces up. A wall built of pieces can also touch the
// bike with the end of the next piece, a shallow touch whose normal runs along the wall; the
// deepest touch is the wall's face.
Vec3 WallScrape::WallNormal(const host::Collision& contact) const {
  if (contact.rigidbody) return math::kZero;
  const host::ContactPoint* deepest = nullptr;
  for (const host::ContactPoint& p : contact.contacts) {
    if (std::abs(p.normal.y) > wallSteepness) continue;
    if (!deepest || p.separation < deepest->separation) deepest = &p;
  }
  return deepest ? math::Normalized(math::ProjectOnPlane(deepest->normal, math::kUp)) : math::kZero;
}

void WallScrape::OnCollisionStay(host::Collision& contact) {
  host::Rigidbody* body = body_.Get();
  if (!body || handledThisStep_ || rightingTime <= 0.0f) return;
  const Vec3 normal = WallNormal(contact);
  if (normal == math::kZero) return;
  handledThisStep_ = true;
  // Turning about a x b takes a toward b: the bike's up toward the sky.
  const Vec3 level = math::Cross(transform().up(), math::kUp) / rightingTime;
  body->SetAngularVelocity(level + math::kUp * YawRate(*body, normal));
  body->SetVelocity(SlideVelocity(body->velocity(), normal));
  ++scrapes_;
}

// A heading into the wall swings round toward the way along the wall nearest to it. A heading
// away from it may be the hit's kick or the rider steering off: at speed it is let off the wall
// at up to `leaveAngle`, slowly it keeps its own turn, so a bike stopped against the wall can
// turn away from it.
float WallScrape::YawRate(const host::Rigidbody& body, const Vec3& normal) const {
  const Vec3 heading = math::Normalized(math::ProjectOnPlane(transform().forward(), math::kUp));
  const Vec3 along = math::Normalized(math::ProjectOnPlane(heading, normal));
  const float ownRate = math::Dot(body.angularVelocity(), math::kUp);
  if (along == math::kZero) return ownRate;
  const float away = math::Angle(along, heading);  // degrees off the wall's line
  const bool intoWall = math::Dot(heading, normal) < 0.0f;
  const bool slow = math::Magnitude(body.velocity()) < slowSpeed;
  if (!intoWall && (slow || away <= leaveAngle)) return ownRate;
  // Turning about heading x target takes the heading toward the target.
  const float keep = intoWall ? 0.0f : leaveAngle;
  const Vec3 target = math::AngleAxis(keep * (math::Cross(along, heading).y >= 0.0f ? 1.0f : -1.0f), math::kUp) * along;
  return math::Cross(heading, target).y / rightingTime;
}

// The wall takes away the speed into it and never the speed along it, and pushes the bike off no
// faster than `pushOffSpeed`: the tail, swinging round after the nose, does not slam into the
// wall and throw the bike back across the road, and the end of the next wall piece does not stop
// it dead.
Vec3 WallScrape::SlideVelocity(const Vec3& velocity, const Vec3& normal) const {
  const Vec3 level = math::ProjectOnPlane(math::ProjectOnPlane(velocity, math::kUp), normal);
  const Vec3 before = math::ProjectOnPlane(math::ProjectOnPlane(velocityBeforeStep_, math::kUp), normal);
  const Vec3 slide = math::Magnitude(before) > math::Magnitude(level) && math::Dot(before, level) >= 0.0f ? before : level;
  const float away = std::clamp(math::Dot(velocity, normal), 0.0f, pushOffSpeed);
  return slide + normal * away + math::kUp * velocity.y;
}

void WallScrape::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace vehicle
