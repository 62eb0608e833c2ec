#pragma once
// The frame loop of the engine host. One Tick is one frame:
//   modules' BeginFrame (input, scripts) -> Start -> physics steps -> Update -> delayed calls
//   -> LateUpdate -> modules' Render -> end of frame (destroy, scene swap) -> modules' EndFrame.

#include <memory>
#include <vector>

#include "host/core/scene_manager.h"

namespace host {

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void BeginFrame() {}
  virtual void Render(Scene& /*scene*/) {}
  virtual void EndFrame() {}
};

class Engine {
 public:
  Engine();   // resets game time and makes this engine's scene manager current
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SceneManager& scenes() { return scenes_; }
  Scene* scene() const { return scenes_.current(); }
  void AddModule(EngineModule& module) { modules_.push_back(&module); }
  void RemoveModule(EngineModule& module);

  void Tick(float unscaledSeconds);
  // Runs frames of the given length until `seconds` of unscaled time have passed.
  void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);

 private:
  SceneManager scenes_;
  std::vector<EngineModule*> modules_;
};

}  // namespace host
