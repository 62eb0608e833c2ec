/*
 * Finds or creates materials by name, so the name alone decides what is shared.
 */
#include "scenes/models/model_materials.h"

#include <cmath>

#include <fmt/format.h>

#include "host/core/scene.h"
#include "host/render/material_library.h"

namespace scenes {

host::Material& SharedMaterial(host::Scene& scene, const std::string& name, const glm::vec4& color, float specular) {
  auto& library = scene.System<host::MaterialLibrary>();
  // An existing material is returned as it is; the colour and specular passed in are then ignored.
  if (host::Material* found = library.Find(name)) return *found;
  host::Material& made = library.Create(name, color);
  made.specular = specular;
  return made;
}

host::Material& ColourMaterial(host::Scene& scene, const std::string& kind, const glm::vec4& color, float specular) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
  // Channels 1, 0.5, 0 give "#FF8000". Alpha and specular are not in the name, so colours
  // differing only there share a material.
  const std::string name = fmt::format("{} #{:02X}{:02X}{:02X}", kind, byte(color.r), byte(color.g), byte(color.b));
  return SharedMaterial(scene, name, color, specular);
}

}  // namespace scenes
