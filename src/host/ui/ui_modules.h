#pragma once
// The user interface's two places in the frame loop. Events must run after the backend has read
// the frame's input, painting before the backend renders, so the application registers
// UiPaintModule before the backend and UiEventModule after it (InstallHostServices does both).

#include "host/core/engine.h"
#include "host/ui/event_system.h"
#include "host/ui/keyboard_focus.h"

namespace host {

class UiEventModule final : public EngineModule {
 public:
  void BeginFrame() override;
  EventSystem& events() { return events_; }
  KeyboardFocus& focus() { return focus_; }

 private:
  EventSystem events_;
  KeyboardFocus focus_;
  const Scene* lastScene_ = nullptr;
};

class UiPaintModule final : public EngineModule {
 public:
  void Render(Scene& scene) override;
};

}  // namespace host
