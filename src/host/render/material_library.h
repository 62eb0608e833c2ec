#pragma once
// The scene's materials. Creating one returns a reference that stays valid for the scene's
// life; names need not be unique (Find returns the first).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "host/core/scene_system.h"
#include "host/render/material.h"

namespace host {

class Scene;

class MaterialLibrary final : public SceneSystem {
 public:
  explicit MaterialLibrary(Scene& /*scene*/) {}

  Material& Create(std::string name, glm::vec4 color = {1, 1, 1, 1},
                   ProceduralTexture texture = ProceduralTexture::None);
  Material* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Material>>& materials() const { return materials_; }

 private:
  std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace host
