#pragma once
// The user interface's two places in the frame loop. Events must run after the backend has read
// the frame's input, painting before the backend renders, so the application registers
// UiPaintModule before the backend and UiEventModule after it (InstallUserInterface does both).

#include "host/core/engine.h"
#include "host/ui/event_system.h"
#include "host/ui/keyboard_focus.h"

namespace host {

class Application;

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

// Adds both modules to an application in the right places.
void InstallUserInterface(Application& application);

}  // namespace host
