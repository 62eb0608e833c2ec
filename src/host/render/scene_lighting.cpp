/*
 * Combines a scene's render settings with its first enabled light into the values shaders take.
 * Colours used for lighting and fog are squared into linear space, while the sky gradient colours
 * pass through as stored. The result is a plain copy that keeps no link to the scene.
 */
#include "host/render/scene_lighting.h"

#include <glm/geometric.hpp>

#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/render/light.h"

namespace host {

glm::vec3 SrgbToLinear(glm::vec3 c) { return c * c; }
glm::vec4 SrgbToLinear(glm::vec4 c) { return {glm::vec3(c) * glm::vec3(c), c.a}; }

SceneLighting GatherLighting(const Scene& scene) {
  // A scene without settings gets the defaults; reading must not create the system.
  static const RenderSettings defaults;
  const RenderSettings* found = scene.FindSystem<RenderSettings>();
  const RenderSettings& s = found ? *found : defaults;

  SceneLighting l;
  glm::vec3 travel = s.defaultSunDirection;
  glm::vec3 color = s.defaultSunColor;
  // The loop stops at the first enabled light; without one, the default direction and colour stay
  // in force.
  for (const Light* light : scene.FindComponents<Light>()) {
    if (!light->enabled()) continue;
    travel = light->transform().forward();
    color = light->color * light->intensity;
    break;
  }
  // A near-zero direction cannot be normalized, so the sun then stands straight overhead.
  l.towardsSun = glm::length(travel) > 1e-6f ? -glm::normalize(travel) : glm::vec3(0, 1, 0);
  l.sunColor = SrgbToLinear(color);
  l.skyZenith = s.skyZenithColor;
  l.skyHorizon = s.skyHorizonColor;
  l.ground = s.groundColor;
  l.ambientSky = SrgbToLinear(glm::mix(s.skyHorizonColor, s.skyZenithColor, 0.5f)) * s.ambientIntensity;
  l.ambientGround = SrgbToLinear(s.groundColor) * s.ambientIntensity;
  l.fogColor = SrgbToLinear(s.fogColor);
  if (s.fog) {
    const float mode = s.fogMode == FogMode::Linear ? 1.0f : s.fogMode == FogMode::Exponential ? 2.0f : 3.0f;
    l.fog = {mode, s.fogDensity, s.fogStartDistance, s.fogEndDistance};
  }
  return l;
}

}  // namespace host
