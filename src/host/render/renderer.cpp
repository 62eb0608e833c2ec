#include "host/render/renderer.h"

#include <algorithm>
#include <utility>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/font.h"
#include "host/render/text_layout.h"
#include "host/render/ui_occluders.h"

namespace host {

namespace {

// A camera over the whole screen that clears its colour (to a colour, or to the sky, which fills
// every pixel the scene leaves) replaces everything drawn before it.
bool CoversEverything(const Camera& camera) {
  const bool clearsColour =
      camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
  const glm::vec4& r = camera.rect;
  return clearsColour && r.x <= 0.0f && r.y <= 0.0f && r.x + r.z >= 1.0f && r.y + r.w >= 1.0f;
}

}  // namespace

std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (c->enabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // What a later camera draws over entirely is never seen (the main camera under the intro's).
  const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return CoversEverything(*c); });
  if (last != cameras.rend()) cameras.erase(cameras.begin(), std::prev(last.base()));
  return cameras;
}

void Renderer::RenderFrame(const Scene& scene, const UiDrawList& ui, int width, int height) {
  BeginFrame(width, height);
  const size_t live = DrawWorld(scene, CamerasInDrawOrder(scene), ui, width, height);
  RenderUi(ui, live, ui.commands.size());
  EndFrame();
}

size_t Renderer::DrawWorld(const Scene& scene, const std::vector<const Camera*>& cameras, const UiDrawList& ui,
                           int width, int height) {
  if (!FrozenWorld::held()) {
    DropKeptWorld();
    HideWorldUnder(OpaqueUiRects(ui, 0, ui.commands.size(), width, height));
    for (const Camera* camera : cameras) RenderCamera(scene, *camera);
    return 0;
  }
  const size_t held = std::min(ui.heldCommands, ui.commands.size());
  KeptWorldKey key = KeyOfFrame(cameras, width, height, ui, held);
  if (PutBackKeptWorld(key)) {
    stats_.keptWorld = true;
    return held;
  }
  // The kept picture shows under interfaces still to come, so all of the world goes into it.
  HideWorldUnder({});
  for (const Camera* camera : cameras) RenderCamera(scene, *camera);
  RenderUi(ui, 0, held);
  KeepWorld(std::move(key));
  return held;
}

glm::vec2 Renderer::MeasureText(std::string_view text, float size, float maxWidth) {
  return MeasureTextBlock(Font::Default(), text, size, maxWidth);
}

}  // namespace host
