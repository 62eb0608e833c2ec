#include "scenes/level1/tour_free_look.h"

#include <cmath>

#include "host/input/input.h"

namespace scenes {
namespace {

namespace math = host::math;

}  // namespace

bool TourFreeLook::ViewIsThePlayers() const {
  if (chase && chase->enabled()) return false;
  for (const auto& camera : coveredBy) {
    if (camera && camera->activeInHierarchy()) return false;
  }
  return !host::Input::cursorVisible();
}

void TourFreeLook::LateUpdate() {
  presentation::MouseLookCustom* free = look.Get();
  if (!free) return;
  if (free->started() && !levelled) LevelTheLook(*free);
  // Decided after every Update and delayed call of the frame (the pause key, the intro's end),
  // for the next frame: a pause never lets one more pointer movement through. Switched on, the
  // free look starts in the next frame and takes the camera's orientation on its ride then.
  const bool wanted = ViewIsThePlayers();
  if (free->enabled() != wanted) free->SetEnabled(wanted);
}

// The camera rides looking down at the road. Yaw on top of that pitched orientation would turn
// about a tilted axis and roll the horizon, so the look turns about the ride's own up from a
// level heading instead, and starts with the camera's pitch: the view it applies next frame is
// the one it took at its start (less the pointer movement of that one frame, if any).
void TourFreeLook::LevelTheLook(presentation::MouseLookCustom& free) {
  levelled = true;
  const host::Vec3 forward = math::Normalized(free.originalRotation * math::kForward);
  const host::Vec3 level = math::ProjectOnPlane(forward, math::kUp);
  if (math::SqrMagnitude(level) < math::kEpsilon) return;  // straight up or down: no heading to keep
  const float pitch = std::asin(math::Clamp(forward.y, -1.0f, 1.0f)) * math::kRad2Deg;
  free.originalRotation = math::LookRotation(level);
  free.rotationY = presentation::MouseLookCustom::ClampAngle(free.rotationY + pitch, free.minimumY, free.maximumY);
}

void TourFreeLook::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes
