#include "host/render/null_renderer.h"

#include "host/render/particle_system.h"
#include "host/render/visible_set.h"

namespace host {

void NullRenderer::BeginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  stats_ = {};
}

void NullRenderer::RenderCamera(const Scene& scene, const Camera& camera) {
  const View view = MakeView(camera, width_, height_);
  VisibleSet visible = CollectVisible(scene, view);
  ++stats_.cameras;
  stats_.triangles += visible.triangles;
  for (const TerrainTileDraw& tile : terrain_.Collect(scene, view)) {
    stats_.triangles += tile.mesh->triangleCount();
    ++stats_.terrainTiles;
  }
  for (const ParticleSystem* p : visible.particleSystems) stats_.particles += p->particleCount();
  // Counts add up over the frame's cameras, while this list is replaced by the latest camera's.
  stats_.visibleRenderers = std::move(visible.renderers);
}

void NullRenderer::RenderUi(const UiDrawList& /*list*/, size_t first, size_t last) {
  stats_.uiCommands += static_cast<int>(last - first);
}

}  // namespace host
