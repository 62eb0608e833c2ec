#pragma once
// Particles of every visible system, sorted back to front together (so smoke from two wheels
// blends correctly) and drawn as instanced, alpha-blended billboards in one call.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "host/render/gl/gl_program.h"
#include "host/render/scene_lighting.h"
#include "host/render/view.h"

namespace host {

class ParticleSystem;

class GlParticlePass {
 public:
  ~GlParticlePass();
  bool Init(std::string& error);
  // Returns the number of particles drawn.
  int Draw(const std::vector<const ParticleSystem*>& systems, const View& view, const SceneLighting& lighting);

 private:
  struct Instance {
    glm::vec4 centreSize;
    glm::vec4 color;
  };
  void Gather(const std::vector<const ParticleSystem*>& systems, const View& view);

  GlProgram program_;
  GLuint vertexArray_ = 0, buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<std::pair<float, Instance>> sorted_;
  std::vector<Instance> instances_;
  GLint viewProjection_ = -1, cameraPosition_ = -1, cameraRight_ = -1, cameraUp_ = -1, faceCameraPosition_ = -1;
  GLint fogColor_ = -1, fog_ = -1;
};

}  // namespace host
