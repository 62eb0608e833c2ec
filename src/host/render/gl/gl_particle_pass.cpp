#include "host/render/gl/gl_particle_pass.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/render/gl/gl_shader_sources.h"
#include "host/render/particle_system.h"
#include "host/render/puff_reach.h"
#include "host/render/puff_screen_box.h"
#include "host/render/quality_settings.h"

namespace host {

GlParticlePass::~GlParticlePass() {
  // The zero checks keep a pass whose Init never got as far as making the objects from calling GL
  // here.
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
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
  PointAttributesAt(0);
  return true;
}

// With the vertex array and the instance buffer bound: the instances start at `firstInstance`.
void GlParticlePass::PointAttributesAt(size_t firstInstance) const {
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const auto at = [&](size_t member) { return reinterpret_cast<void*>(firstInstance * sizeof(Instance) + member); };
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, centreSize)));
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, reach)));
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

std::vector<size_t> GlParticlePass::SortIntoRects(const View& view, const std::vector<ViewportRect>& shown) {
  sent_.clear();
  if (shown.size() == 1) {
    sent_ = instances_;
    return {0};
  }
  const bool facePosition = QualitySettings::billboardsFaceCameraPosition();
  std::vector<ViewportRect> boxes;
  boxes.reserve(instances_.size());
  for (const Instance& puff : instances_) {
    // The billboard's axes as the vertex shader turns it.
    const glm::vec3 centre(puff.centreSize);
    glm::vec3 right = view.right, up = view.up;
    if (facePosition) {
      const glm::vec3 forward = glm::normalize(centre - view.position);
      right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
      up = glm::cross(forward, right);
    }
    boxes.push_back(PuffScreenBox(view, centre, right, up, 0.5f * puff.centreSize.w * puff.reach));
  }
  std::vector<size_t> starts;
  for (const ViewportRect& r : shown) {
    starts.push_back(sent_.size());
    for (size_t i = 0; i < instances_.size(); ++i) {
      if (Overlaps(boxes[i], r)) sent_.push_back(instances_[i]);
    }
  }
  return starts;
}

int GlParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const View& view,
                         const SceneLighting& lighting, const std::vector<ViewportRect>& shown,
                         float unseenWeight) {
  Gather(systems, view, unseenWeight);
  if (instances_.empty() || shown.empty()) return 0;
  const std::vector<size_t> starts = SortIntoRects(view, shown);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = sent_.size() * sizeof(Instance);
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sent_.data());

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
  glEnable(GL_SCISSOR_TEST);
  for (size_t k = 0; k < shown.size(); ++k) {
    const size_t end = k + 1 < starts.size() ? starts[k + 1] : sent_.size();
    if (end == starts[k]) continue;
    const ViewportRect& r = shown[k];
    glScissor(r.x, r.y, r.width, r.height);
    PointAttributesAt(starts[k]);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, shaders::kParticleOutlineVertices, static_cast<GLsizei>(end - starts[k]));
  }
  PointAttributesAt(0);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return static_cast<int>(instances_.size());
}

}  // namespace host
