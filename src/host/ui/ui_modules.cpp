#include "host/ui/ui_modules.h"

#include <memory>

#include "host/core/frame_output.h"
#include "host/core/scene_manager.h"
#include "host/platform/application.h"
#include "host/render/ui_frame.h"
#include "host/ui/ui_painter.h"

namespace host {

void UiEventModule::BeginFrame() {
  Scene* scene = SceneManager::Current().current();
  if (!scene || !scene->isLive()) return;
  events_.Process(*scene);
  focus_.Process(*scene);
}

void UiPaintModule::Render(Scene& scene) {
  if (FrameOutput::drawn()) PaintUserInterface(&scene, UiFrame::Current());
}

void InstallUserInterface(Application& application) {
  application.AddModule(std::make_unique<UiPaintModule>());
  // Ready hooks run once the backend is in the frame loop, so this module comes after it.
  application.OnReady([](Application& app) { app.AddModule(std::make_unique<UiEventModule>()); });
}

}  // namespace host
