#pragma once
// The scene's atmosphere: sky gradient, ambient light, distance fog, the default sun and the
// terrain's material. One per scene (Scene::System<RenderSettings>()); colours are sRGB.

#include <glm/vec3.hpp>

#include "host/core/object.h"
#include "host/core/scene_system.h"
#include "host/render/material.h"

namespace host {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings final : public SceneSystem {
 public:
  RenderSettings() = default;
  explicit RenderSettings(Scene& /*scene*/) {}

  glm::vec3 skyZenithColor{0.26f, 0.47f, 0.78f};
  glm::vec3 skyHorizonColor{0.74f, 0.82f, 0.90f};
  glm::vec3 groundColor{0.42f, 0.38f, 0.32f};  ///< below the horizon, and the ambient from below
  float ambientIntensity = 0.55f;              ///< hemisphere light from sky and ground

  bool fog = true;
  FogMode fogMode = FogMode::ExponentialSquared;
  glm::vec3 fogColor{0.74f, 0.82f, 0.90f};     ///< usually the horizon colour
  float fogDensity = 0.0035f;                  ///< per metre, exponential modes
  float fogStartDistance = 50.0f;              ///< metres, linear mode
  float fogEndDistance = 600.0f;

  // Used when the scene has no enabled Light: sun direction (where light travels) and colour.
  glm::vec3 defaultSunDirection{-0.45f, -0.7f, 0.55f};
  glm::vec3 defaultSunColor{1.0f, 0.95f, 0.85f};

  // Terrain tiles draw with this material near the camera, and with its flat colour (the base
  // map) beyond each tile's base-map distance. Unset: a sandy noise look.
  Ref<Material> terrainMaterial;
};

}  // namespace host
