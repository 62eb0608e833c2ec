/*
 * Draws instanced submeshes with one of two builds of the same lit shader, chosen per draw by
 * whether the look has a texture. BeginView only stores the camera and lighting; a variant
 * receives them the first time a draw selects it in that view. Init must therefore succeed first,
 * and BeginView must precede each camera's draws. Draw then sets the surface uniforms, binds the
 * mesh through the cache, points the instance attributes at its matrices and issues the call.
 */
#include "host/render/gl/gl_lit_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "host/render/gl/gl_instance_buffer.h"
#include "host/render/gl/gl_mesh_cache.h"
#include "host/render/gl/gl_shader_sources.h"
#include "host/render/gl/gl_textures.h"
#include "host/render/material.h"

namespace host {

SurfaceLook SurfaceLook::Of(const Material& m) {
  return {SrgbToLinear(m.color), m.texture, m.textureScale, m.specular, m.unlit};
}

bool GlLitPass::Build(Variant& v, const char* defines, std::string& error) {
  if (!v.program.Build(shaders::kLitVertex, shaders::kLitFragment, defines, error)) return false;
  const GlProgram& p = v.program;
  v.viewProjection = p.Uniform("uViewProjection");
  v.cameraPosition = p.Uniform("uCameraPosition");
  v.towardsSun = p.Uniform("uTowardsSun");
  v.sunColor = p.Uniform("uSunColor");
  v.ambientSky = p.Uniform("uAmbientSky");
  v.ambientGround = p.Uniform("uAmbientGround");
  v.fogColor = p.Uniform("uFogColor");
  v.fog = p.Uniform("uFog");
  v.color = p.Uniform("uColor");
  v.specular = p.Uniform("uSpecular");
  v.unlit = p.Uniform("uUnlit");
  v.texture = p.Uniform("uTexture");
  v.textureScale = p.Uniform("uTextureScale");
  return true;
}

bool GlLitPass::Init(std::string& error) {
  return Build(plain_, "", error) && Build(textured_, "#define TEXTURED 1", error);
}

void GlLitPass::BeginView(const View& view, const SceneLighting& lighting) {
  view_ = view;
  lighting_ = lighting;
  // Uniform values belong to a program object, so each variant needs the new view for itself;
  // clearing both flags makes Select send it again.
  plainViewSet_ = texturedViewSet_ = false;
  // Other passes bind their own programs between views, so the next draw has to call Use again.
  current_ = nullptr;
  drawCalls_ = 0;
}

void GlLitPass::SetView(Variant& v) const {
  glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
  glUniform3fv(v.cameraPosition, 1, glm::value_ptr(view_.position));
  glUniform3fv(v.towardsSun, 1, glm::value_ptr(lighting_.towardsSun));
  glUniform3fv(v.sunColor, 1, glm::value_ptr(lighting_.sunColor));
  glUniform3fv(v.ambientSky, 1, glm::value_ptr(lighting_.ambientSky));
  glUniform3fv(v.ambientGround, 1, glm::value_ptr(lighting_.ambientGround));
  glUniform3fv(v.fogColor, 1, glm::value_ptr(lighting_.fogColor));
  glUniform4fv(v.fog, 1, glm::value_ptr(lighting_.fog));
  if (v.texture >= 0) glUniform1i(v.texture, 0);
}

GlLitPass::Variant& GlLitPass::Select(const SurfaceLook& look) {
  const bool textured = look.texture != ProceduralTexture::None;
  Variant& v = textured ? textured_ : plain_;
  if (current_ != &v) {
    v.program.Use();
    current_ = &v;
  }
  bool& viewSet = textured ? texturedViewSet_ : plainViewSet_;
  // This has to follow Use, because glUniform writes to the program in use.
  if (!viewSet) {
    SetView(v);
    viewSet = true;
  }
  return v;
}

void GlLitPass::Draw(const Mesh& mesh, uint32_t submesh, const SurfaceLook& look, size_t firstInstance, size_t count,
                     GlMeshCache& meshes, GlTextures& textures, const GlInstanceBuffer& instances) {
  if (count == 0) return;
  Variant& v = Select(look);
  glUniform4fv(v.color, 1, glm::value_ptr(look.color));
  glUniform1f(v.specular, look.specular);
  glUniform1f(v.unlit, look.unlit ? 1.0f : 0.0f);
  if (look.texture != ProceduralTexture::None) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Pattern(look.texture));
    glUniform1f(v.textureScale, look.textureScale);
  }
  const GlMesh& gpu = meshes.Bind(mesh);
  // Bind has just made the mesh's vertex array current with the instance attributes left to the
  // caller, so this cannot move above it.
  instances.Point(firstInstance);
  const Submesh range = mesh.submesh(submesh);
  // With an index buffer bound, the pointer argument is a byte offset: firstIndex 300 with 2-byte
  // indices gives 600.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), gpu.indexType,
                          reinterpret_cast<void*>(static_cast<size_t>(range.firstIndex) * gpu.indexBytes),
                          static_cast<GLsizei>(count));
  ++drawCalls_;
}

}  // namespace host
