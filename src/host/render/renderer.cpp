#include "host/render/renderer.h"

#include <algorithm>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/font.h"
#include "host/render/text_layout.h"

namespace host {
namespace {

// The part of the screen a camera draws into, its rect clipped to the screen.
glm::vec4 ScreenArea(const Camera& c) {
  const float x0 = std::clamp(c.rect.x, 0.0f, 1.0f), y0 = std::clamp(c.rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(c.rect.x + c.rect.z, 0.0f, 1.0f), y1 = std::clamp(c.rect.y + c.rect.w, 0.0f, 1.0f);
  return {x0, y0, x1, y1};
}

// True when `later` paints every pixel of `earlier`'s area: a sky or a solid colour leaves
// nothing of what was there, a depth-only clear or none keeps it.
bool PaintsOver(const Camera& later, const Camera& earlier) {
  if (later.clearFlags != CameraClearFlags::Skybox && later.clearFlags != CameraClearFlags::SolidColor) return false;
  const glm::vec4 a = ScreenArea(later), b = ScreenArea(earlier);
  return a.x <= b.x && a.y <= b.y && a.z >= b.z && a.w >= b.w;
}

}  // namespace

std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (c->enabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // A camera whose picture a later one paints over entirely would only cost time: the intro's
  // cameras cover the chase camera that waits under them.
  std::vector<const Camera*> seen;
  for (size_t i = 0; i < cameras.size(); ++i) {
    const bool covered = std::any_of(cameras.begin() + static_cast<long>(i) + 1, cameras.end(),
                                     [&](const Camera* later) { return PaintsOver(*later, *cameras[i]); });
    if (!covered) seen.push_back(cameras[i]);
  }
  return seen;
}

void Renderer::RenderFrame(const Scene& scene, const UiDrawList& ui, int width, int height) {
  BeginFrame(width, height);
  for (const Camera* camera : CamerasInDrawOrder(scene)) RenderCamera(scene, *camera);
  RenderUi(ui);
  EndFrame();
}

glm::vec2 Renderer::MeasureText(std::string_view text, float size, float maxWidth) {
  return MeasureTextBlock(Font::Default(), text, size, maxWidth);
}

}  // namespace host
