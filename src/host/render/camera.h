#pragma once
// A view into the scene. Cameras render in order of `depth` (lowest first) into their viewport
// rectangle; Camera::main() is the enabled camera tagged "MainCamera", else the first enabled one.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "host/core/component.h"

namespace host {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
  DL_COMPONENT(Camera)
 public:
  static constexpr int kLayerCount = 32;

  float fieldOfView = 60.0f;     ///< vertical, degrees
  float nearClipPlane = 0.3f;    ///< metres
  float farClipPlane = 1000.0f;  ///< metres
  float depth = 0.0f;            ///< draw order among cameras
  /// Per layer: objects farther than this are not drawn; 0 means the far clip plane.
  std::array<float, kLayerCount> layerCullDistances{};
  bool layerCullSpherical = false;  ///< distance from the camera point instead of its plane
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  ///< used by SolidColor
  glm::vec4 rect{0, 0, 1, 1};     ///< viewport x, y, width, height as fractions of the screen
  uint32_t cullingMask = 0xffffffffu;  ///< layers this camera draws

  static Camera* main();

  // Whether `cullingMask` takes objects of `layer` (0-31; higher layers wrap round).
  bool DrawsLayer(int layer) const { return (cullingMask & (1u << static_cast<unsigned>(layer & 31))) != 0; }
  // Distance beyond which objects of `layer` are culled.
  float CullDistance(int layer) const;
  // World to view: the camera looks along +z of its object, y up (a left-handed world turned
  // into the right-handed view space of the projection).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("fieldOfView", self.fieldOfView);
    visit("nearClipPlane", self.nearClipPlane);
    visit("farClipPlane", self.farClipPlane);
    visit("depth", self.depth);
    visit("layerCullDistances", self.layerCullDistances);
  }
};

}  // namespace host
