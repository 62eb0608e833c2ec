#pragma once
// Lit surfaces: sun, hemisphere ambient, optional detail texture, fog. Two program variants,
// with and without the texture, so flat surfaces (and far terrain) skip the texture work.

#include <string>

#include <glm/vec4.hpp>

#include "host/render/gl/gl_program.h"
#include "host/render/procedural_texture.h"
#include "host/render/scene_lighting.h"
#include "host/render/view.h"

namespace host {

class GlMeshCache;
class GlTextures;
class GlInstanceBuffer;
class Material;

// How a surface looks, whatever it came from (a material, or a terrain tile's base map).
struct SurfaceLook {
  glm::vec4 color{1, 1, 1, 1};  ///< linear
  ProceduralTexture texture = ProceduralTexture::None;
  float textureScale = 1.0f;
  float specular = 0.0f;
  bool unlit = false;
  static SurfaceLook Of(const Material& material);
};

class GlLitPass {
 public:
  bool Init(std::string& error);
  // Per camera: the uniforms that do not change between draws.
  void BeginView(const View& view, const SceneLighting& lighting);
  // Draws `count` instances of a submesh whose matrices start at `firstInstance`.
  void Draw(const Mesh& mesh, uint32_t submesh, const SurfaceLook& look, size_t firstInstance, size_t count,
            GlMeshCache& meshes, GlTextures& textures, const GlInstanceBuffer& instances);
  int drawCalls() const { return drawCalls_; }

 private:
  struct Variant {
    GlProgram program;
    GLint viewProjection = -1, cameraPosition = -1, towardsSun = -1, sunColor = -1;
    GLint ambientSky = -1, ambientGround = -1, fogColor = -1, fog = -1;
    GLint color = -1, specular = -1, unlit = -1, texture = -1, textureScale = -1;
  };
  bool Build(Variant& v, const char* defines, std::string& error);
  void SetView(Variant& v) const;
  Variant& Select(const SurfaceLook& look);

  Variant plain_, textured_;
  Variant* current_ = nullptr;
  bool plainViewSet_ = false, texturedViewSet_ = false;
  View view_;
  SceneLighting lighting_;
  int drawCalls_ = 0;
};

}  // namespace host
