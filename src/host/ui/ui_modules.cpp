/*
 * Runs events_ and then focus_ on the current scene when it is live, and paints the interface only
 * in frames whose output is drawn.
 */
#include "host/ui/ui_modules.h"

#include "host/core/frame_output.h"
#include "host/core/scene_manager.h"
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

}  // namespace host
