#pragma once
// The light and atmosphere of a scene as shaders want them: linear colours, the direction
// towards the sun, fog parameters. Gathered once per camera.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "host/render/render_settings.h"

namespace host {

class Scene;

struct SceneLighting {
  glm::vec3 towardsSun{0, 1, 0};  ///< unit vector from surfaces to the sun
  glm::vec3 sunColor{1, 1, 1};    ///< linear, times intensity
  glm::vec3 skyZenith{0, 0, 1};   ///< sRGB (the sky shader blends in sRGB, as it is seen)
  glm::vec3 skyHorizon{1, 1, 1};
  glm::vec3 ground{0.5f, 0.5f, 0.5f};
  glm::vec3 ambientSky{0, 0, 0};  ///< linear, hemisphere light from above
  glm::vec3 ambientGround{0, 0, 0};
  glm::vec3 fogColor{1, 1, 1};    ///< linear
  // x: mode (0 none, 1 linear, 2 exponential, 3 exponential squared), y: density, z: start, w: end
  glm::vec4 fog{0, 0, 0, 1};
};

glm::vec3 SrgbToLinear(glm::vec3 c);  ///< the cheap square curve the shaders invert with sqrt
glm::vec4 SrgbToLinear(glm::vec4 c);

SceneLighting GatherLighting(const Scene& scene);

}  // namespace host
