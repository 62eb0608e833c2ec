#include "host/render/renderer.h"

#include <algorithm>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/font.h"
#include "host/render/text_layout.h"

namespace host {

std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (c->enabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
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
