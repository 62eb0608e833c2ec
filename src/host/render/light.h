#pragma once
// A directional light: the sun. It shines along its object's forward axis. The renderer lights
// the scene with the first enabled one it finds (RenderSettings gives a default sun otherwise).

#include <glm/vec3.hpp>

#include "host/core/component.h"

namespace host {

enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
  DL_COMPONENT(Light)
 public:
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::None;  ///< kept for the scene; the renderer casts none

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("color", Vec3(self.color));
    visit("intensity", self.intensity);
    visit("shadows", self.shadows);
  }
};

}  // namespace host
