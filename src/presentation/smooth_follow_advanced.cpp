#include "presentation/smooth_follow_advanced.h"

#include <cmath>

#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/math/math.h"
#include "host/physics/collider.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"

namespace presentation {

using host::Vec3;
namespace math = host::math;

void SmoothFollowAdvanced::Start() {
  // Without a camera on the object, nearClipDistance keeps the value it already has.
  if (const auto* camera = gameObject().GetComponent<host::Camera>()) nearClipDistance = camera->nearClipPlane;
  INVOKE(CameraPosition, kFirstPlacementDelay);
}

void SmoothFollowAdvanced::OnDisable() { CancelInvoke("CameraPosition"); }

void SmoothFollowAdvanced::CameraPosition() {
  if (const host::Transform* t = target.Get()) transform().SetPosition(t->position());
}

// Repeat brings the difference into 0..360, and anything over 180 becomes a negative turn. From
// 350 towards 10 the difference is 20, so t = 0.5 gives 360; the result is not wrapped back, which
// the sine and cosine in LateUpdate do not mind.
float SmoothFollowAdvanced::DampedHeading(float targetYaw, float cameraYaw, float t) {
  float d = math::Repeat(targetYaw - cameraYaw, 360.0f);
  if (d > 180.0f) d -= 360.0f;  // turn the shorter way
  return cameraYaw + d * math::Clamp01(t);
}

void SmoothFollowAdvanced::ProbeGround(const Vec3& from) {
  hit = {};
  // A miss returns before terrain is touched, so the height keeps using the last tile.
  if (!host::Physics::Raycast(from, -math::kUp, host::Physics::kInfinity, terrainLayer, hit)) return;
  // A hit on anything but a tile clears the tile: the height then follows the target.
  const host::Collider* collider = hit.collider.Get();
  terrain = collider ? collider->gameObject().GetComponent<host::Terrain>() : nullptr;
}

// With ground 20, near clip 0.3 and minimumHeight 0.5 the floor is 20.8. A camera at 25 eases
// towards 20 + focusedHeight; one at 20 heads for 20.8 at the catch-up rate, where a 0.016 s frame
// gives t = 16, clamped to 1, and lands on it at once.
float SmoothFollowAdvanced::DampedHeight(float h, const Vec3& cameraPosition, float targetHeight, float dt) const {
  float wanted = targetHeight + focusedHeight;
  float t = heightDamping * dt;
  if (const host::Terrain* tile = terrain.Get()) {
    const float ground = tile->SampleHeight(cameraPosition);
    const float floor = ground + (nearClipDistance + minimumHeight);
    if (h >= floor) {
      wanted = ground + focusedHeight;
    } else {
      wanted = floor;
      t = kFloorCatchUp * dt;
    }
  }
  return h + (wanted - h) * math::Clamp01(t);
}

void SmoothFollowAdvanced::LateUpdate() {
  const host::Transform* followed = target.Get();
  if (!followed) return;
  const float dt = host::Time::DeltaTime();
  host::Transform& self = transform();
  const Vec3 targetPosition = followed->position();
  const Vec3 cameraPosition = self.position();

  const float heading =
      DampedHeading(math::EulerYaw(followed->rotation()), math::EulerYaw(self.rotation()), rotationDamping * dt);
  ProbeGround(cameraPosition);

  Vec3 base = targetPosition;
  if (heightDamp) base.y = DampedHeight(cameraPosition.y, cameraPosition, targetPosition.y, dt);

  const float radians = heading * math::kDeg2Rad;
  const Vec3 back{std::sin(radians) * distance, 0.0f, std::cos(radians) * distance};
  self.SetPosition(base - back);
  self.LookAt(targetPosition);
}

void SmoothFollowAdvanced::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation
