#pragma once
// The plain materials that every quad bike and rider of a scene shares: one tyre rubber, one
// frame metal and so on, so equal parts of all bikes are drawn together. Looked up by name in the
// scene's material library and created on first use.

#include <string>

#include <glm/vec4.hpp>

#include "host/render/material.h"

namespace host {
class Scene;
}

namespace scenes {

// The scene's material called `name`, created with `color` (and a little shine) if missing.
host::Material& SharedMaterial(host::Scene& scene, const std::string& name, const glm::vec4& color,
                               float specular = 0.2f);

// A material for a colour that only differs by colour, such as a rider's suit: named after the
// kind and the colour, so riders in the same colours share it.
host::Material& ColourMaterial(host::Scene& scene, const std::string& kind, const glm::vec4& color,
                               float specular = 0.2f);

}  // namespace scenes
