#pragma once
// The level's chase camera. After every frame it stands `distance` behind its target along a
// damped copy of the target's heading, at a damped height that stays clear of the terrain under
// it, and looks at the target. Sits on the main camera; the level manager points it at the
// chosen vehicle and switches it off in tour mode.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/transform_ref.h"
#include "host/physics/physics.h"
#include "host/physics/raycast_hit.h"

namespace host {
class Terrain;
}

namespace presentation {

class SmoothFollowAdvanced final : public host::Component {
  DL_COMPONENT(SmoothFollowAdvanced)
 public:
  host::TransformRef target;             ///< followed and looked at
  float distance = 10.0f;                ///< horizontal distance behind the target, metres
  float rotationDamping = 0.0f;          ///< heading catch-up rate, per second
  host::LayerMask terrainLayer = 0;      ///< layers the downward ground probe may hit
  bool heightDamp = false;               ///< false: the camera takes the target's height each frame
  float heightDamping = 0.0f;            ///< height catch-up rate, per second
  host::Ref<host::Terrain> terrain;      ///< tile last found under the camera; kept while the probe misses
  host::RaycastHit hit;                  ///< record of the last ground probe
  float nearClipDistance = 0.0f;         ///< the camera's near clip, copied at scene start, metres
  float focusedHeight = 1.0f;            ///< wanted height above the ground (or above the target), metres
  float minimumHeight = 0.5f;            ///< clearance over near clip that makes the floor, metres

  void Start() override;
  void LateUpdate() override;
  // A first placement still pending is dropped: in tour mode other code owns the camera.
  void OnDisable() override;
  // Puts the camera onto the target's position, so the damped height restarts from there.
  void CameraPosition();

  // One heading step, in degrees: from `cameraYaw` towards `targetYaw` the short way round by the
  // fraction clamp01(t).
  static float DampedHeading(float targetYaw, float cameraYaw, float t);

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("target", self.target);
    visit("distance", self.distance);
    visit("rotationDamping", self.rotationDamping);
    visit("terrainLayer", self.terrainLayer);
    visit("heightDamp", self.heightDamp);
    visit("heightDamping", self.heightDamping);
    visit("terrain", self.terrain);
    visit("hit", self.hit.collider.Get());
    visit("nearClipDistance", self.nearClipDistance);
    visit("focusedHeight", self.focusedHeight);
    visit("minimumHeight", self.minimumHeight);
  }

 private:
  void ProbeGround(const host::Vec3& from);
  float DampedHeight(float currentHeight, const host::Vec3& cameraPosition, float targetHeight, float dt) const;

  static constexpr float kFloorCatchUp = 1000.0f;  ///< per second: onto the floor in any frame over 1 ms
  static constexpr float kFirstPlacementDelay = 0.1f;  ///< seconds before CameraPosition runs
};

}  // namespace presentation
