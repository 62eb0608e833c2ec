/*
 * Drives one engine's frames: Tick starts the clock's frame, then takes the modules and the
 * current scene through their steps in a fixed order.
 */
#include "host/core/engine.h"

#include <algorithm>
#include <cmath>

#include "host/core/time.h"

namespace host {

Engine::Engine() {
  Time::Reset();
  SceneManager::SetCurrent(&scenes_);
}

Engine::~Engine() {
  // Another engine may have become current since; its manager is then left in place.
  if (SceneManager::IsCurrent(scenes_)) SceneManager::SetCurrent(nullptr);
}

void Engine::RemoveModule(EngineModule& module) { std::erase(modules_, &module); }

void Engine::Tick(float unscaledSeconds) {
  Time::BeginFrame(unscaledSeconds);
  // An index keeps working if a module adds another while it runs, which may reallocate the
  // vector.
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->BeginFrame();
  if (Scene* s = scenes_.current()) {
    s->RunFrame();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->Render(*s);
  }
  scenes_.EndFrame();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->EndFrame();
}

void Engine::RunFor(float seconds, float frameSeconds) {
  // Rounds to the nearest whole frame: 0.02 s at 1/60 s is 1.2, so one frame runs.
  const auto frames = static_cast<long>(std::lround(seconds / frameSeconds));
  for (long f = 0; f < frames; ++f) Tick(frameSeconds);
}

}  // namespace host
