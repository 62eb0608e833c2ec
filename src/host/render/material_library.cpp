/*
 * Keeps each material in its own heap allocation, so growing the list moves only the pointers and
 * references returned earlier stay good.
 */
#include "host/render/material_library.h"

namespace host {

Material& MaterialLibrary::Create(std::string name, glm::vec4 color, ProceduralTexture texture) {
  auto material = std::make_unique<Material>(std::move(name));
  material->color = color;
  material->texture = texture;
  materials_.push_back(std::move(material));
  return *materials_.back();
}

// Linear scan in creation order by exact name; null when none matches.
Material* MaterialLibrary::Find(std::string_view name) const {
  for (const auto& m : materials_) {
    if (m->name == name) return m.get();
  }
  return nullptr;
}

}  // namespace host
