#pragma once
// The look of a surface: a colour, an optional procedural texture and a little shine. Materials
// are owned by their scene's MaterialLibrary; renderers hold Refs, which read as null once the
// library is gone.

#include <string>

#include <glm/vec4.hpp>

#include "host/core/object.h"
#include "host/render/procedural_texture.h"

namespace host {

class Material final : public Object {
 public:
  explicit Material(std::string materialName) : name(std::move(materialName)) {}

  std::string name;
  glm::vec4 color{1, 1, 1, 1};     ///< straight alpha; below 1 draws blended after opaque surfaces
  ProceduralTexture texture = ProceduralTexture::None;
  float textureScale = 1.0f;       ///< texture repeats per texture-coordinate unit
  float specular = 0.0f;           ///< 0..1, strength of the sun's highlight
  bool unlit = false;              ///< colour as is, no sun or shade (lamps, markers)

  bool transparent() const { return color.a < 0.999f; }
};

}  // namespace host
