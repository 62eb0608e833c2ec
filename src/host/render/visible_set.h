#pragma once
// What one camera sees of a scene after culling, grouped for drawing: opaque surfaces in batches
// of the same mesh and material (drawn instanced, nearest batch first so the depth test rejects
// hidden pixels early), transparent ones one by one from the back.

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/render/view.h"

namespace host {

class MeshRenderer;
class ParticleSystem;
class Scene;

struct DrawBatch {
  const Mesh* mesh = nullptr;
  uint32_t submesh = 0;
  const Material* material = nullptr;
  std::vector<glm::mat4> models;
  float nearestDepth = 0.0f;
};

struct TransparentDraw {
  const Mesh* mesh = nullptr;
  uint32_t submesh = 0;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  float depth = 0.0f;
};

struct VisibleSet {
  std::vector<DrawBatch> opaque;
  std::vector<TransparentDraw> transparent;
  std::vector<const MeshRenderer*> renderers;  ///< every renderer that passed culling
  std::vector<const ParticleSystem*> particleSystems;
  size_t triangles = 0;
};

// Culls the scene's mesh renderers and particle systems against the view: the camera's layer
// mask, the frustum and the per-layer cull distances.
VisibleSet CollectVisible(const Scene& scene, const View& view);

}  // namespace host
