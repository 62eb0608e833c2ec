#include "host/render/gl/gl_particle_pass.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/render/gl/gl_shader_sources.h"
#include "host/render/particle_system.h"
#include "host/render/puff_reach.h"
#include "host/render/quality_settings.h"

namespace host {

GlParticlePass::~GlParticlePass() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GlParticlePass::Init(std::string& error) {
  if (!program_.Build(shaders::kParticleVertex, shaders::kParticleFragment, "", error)) return false;
  viewProjection_ = program_.Uniform("uViewProjection");
  cameraPosition_ = program_.Uniform("uCameraPosition");
  cameraRight_ = program_.Uniform("uCameraRight");
  cameraUp_ = program_.Uniform("uCameraUp");
  faceCameraPosition_ = program_.Uniform("uFaceCameraPosition");
  fogColor_ = program_.Uniform("uFogColor");
  fog_ = program_.Uniform("uFog");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, centreSize)));
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, color)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, reach)));
  glVertexAttribDivisor(2, 1);
  return true;
}

void GlParticlePass::Gather(const std::vector<const ParticleSystem*>& systems, const View& view,
                            float unseenWeight) {
  sorted_.clear();
  for (const ParticleSystem* system : systems) {
    for (const Particle& p : system->particles()) {
      const float size = system->SizeOf(p);
      if (size <= 0.0f) continue;
      const Vec3 world = system->WorldPosition(p);
      const float depth = glm::dot(world - view.position, view.forward);
      if (depth < -size) continue;
      const glm::vec4 color = SrgbToLinear(system->ColorOf(p));
      const float reach = PuffReach(color.a, unseenWeight);
      if (reach <= 0.0f) continue;
      sorted_.push_back({depth, {glm::vec4(world, size), color, reach}});
    }
  }
  std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  instances_.clear();
  for (const auto& entry : sorted_) instances_.push_back(entry.second);
}

int GlParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const View& view,
                         const SceneLighting& lighting, const std::vector<ViewportRect>& shown,
                         float unseenWeight) {
  Gather(systems, view, unseenWeight);
  if (instances_.empty() || shown.empty()) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = instances_.size() * sizeof(Instance);
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.position));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(view.right));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(view.up));
  glUniform1f(faceCameraPosition_, QualitySettings::billboardsFaceCameraPosition() ? 1.0f : 0.0f);
  glUniform3fv(fogColor_, 1, glm::value_ptr(lighting.fogColor));
  glUniform4fv(fog_, 1, glm::value_ptr(lighting.fog));

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  const auto count = static_cast<GLsizei>(instances_.size());
  glEnable(GL_SCISSOR_TEST);
  for (const ViewportRect& r : shown) {
    glScissor(r.x, r.y, r.width, r.height);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, shaders::kParticleOutlineVertices, count);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return static_cast<int>(instances_.size());
}

}  // namespace host
