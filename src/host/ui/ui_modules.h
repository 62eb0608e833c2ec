#pragma once
// The user interface's two places in the frame loop. Events must run after the backend has read
// the frame's input, painting before the backend renders, so the application registers
// UiPaintModule before the backend and UiEventModule after it (InstallHostServices does both).

#include "host/core/engine.h"
#include "host/ui/event_system.h"

namespace host {

class UiEventModule final : public EngineModule {
 public:
  void BeginFrame() override;
  EventSystem& events() { return events_; }

 private:
  EventSystem events_;
  const Scene* lastScene_ = nullptr;
};

class UiPaintModule final : public EngineModule {
 public:
  void Render(Scene& scene) override;
};

}  // namespace host
