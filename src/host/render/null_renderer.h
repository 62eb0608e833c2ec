#pragma once
// A renderer that makes no pixels: it culls like the GL renderer and keeps the same statistics,
// so tests can ask what a camera would draw without a graphics context.

#include "host/render/renderer.h"
#include "host/render/terrain_render_cache.h"

namespace host {

class NullRenderer final : public Renderer {
 public:
  const char* Name() const override { return "null"; }
  void BeginFrame(int width, int height) override;
  void RenderCamera(const Scene& scene, const Camera& camera) override;
  void RenderUi(const UiDrawList& list, size_t first, size_t last) override;
  void EndFrame() override { terrain_.EndFrame(); }

 private:
  TerrainRenderCache terrain_;
  int width_ = 1, height_ = 1;
};

}  // namespace host
