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
  // Turning about a x b takes a toward b: the bike's up toward the sky, and its heading toward
  // the way along the wall nearest to it.
  const Vec3 level = math::Cross(transform().up(), math::kUp);
  const Vec3 heading = math::Normalized(math::ProjectOnPlane(transform().forward(), math::kUp));
  const Vec3 along = math::Normalized(math::ProjectOnPlane(heading, normal));
  const Vec3 turn = along == math::kZero ? math::kZero : math::kUp * math::Cross(heading, along).y;
  body->SetAngularVelocity((level + turn) / rightingTime);
  body->SetVelocity(SlideVelocity(body->velocity(), normal));
  ++scrapes_;
}

// The wall takes away the speed into it and never the speed along it: the tail, swinging round
// after the nose, does not slam into the wall and throw the bike back across the road, and the
// end of the next wall piece does not stop it dead.
Vec3 WallScrape::SlideVelocity(const Vec3& velocity, const Vec3& normal) const {
  const Vec3 level = math::ProjectOnPlane(math::ProjectOnPlane(velocity, math::kUp), normal);
  const Vec3 before = math::ProjectOnPlane(math::ProjectOnPlane(velocityBeforeStep_, math::kUp), normal);
  const Vec3 slide = math::Magnitude(before) > math::Magnitude(level) && math::Dot(before, level) >= 0.0f ? before : level;
  const float away = std::max(0.0f, math::Dot(velocity, normal));
  return slide + normal * away + math::kUp * velocity.y;
}

void WallScrape::Describe(host::FieldSink& out) const {
  out.Field("wallSteepness", wallSteepness);
  out.Field("rightingTime", rightingTime);
  out.Field("body", body_);
  out.Field("velocityBeforeStep", velocityBeforeStep_);
  out.Field("scrapes", scrapes_);
}

}  // namespace vehicle
