#pragma once
// Keeps the sun object a fixed distance from a camera, on the side its light comes from, so the
// sun never comes nearer or falls behind however far the camera travels.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace presentation {

class SunPosition final : public host::Component {
  DL_COMPONENT(SunPosition)
 public:
  host::Ref<host::SceneObject> cam;  ///< the camera object the sun follows. Set in the scene
  float distance = 1000.0f;          ///< distance from the camera, world units

  // One placement: the camera's position moved back along the sun's own forward axis (the
  // direction its light shines). The sun's orientation is left alone.
  void SetSunPosition();

  void Start() override;
  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("cam", self.cam);
    visit("distance", self.distance);
  }
};

}  // namespace presentation
