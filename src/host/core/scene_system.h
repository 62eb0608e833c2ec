#pragma once
// A per-scene subsystem the frame loop drives beside the components, such as the physics world.
// A scene creates each system on first use (Scene::System<T>()) and destroys it after its objects.

namespace host {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // After every component's FixedUpdate, once per physics step, with the step length.
  virtual void FixedStep(float /*seconds*/) {}
  // After every component's LateUpdate, before the frame is drawn.
  virtual void AfterLateUpdate() {}
  // At the end of the frame, after destroyed objects are gone.
  virtual void EndFrame() {}
  // Before the scene is inspected (a state dump) in a run whose frames are not drawn: poses
  // that only a picture needs and that were skipped are worked out now.
  virtual void CatchUpPresentation() {}
};

}  // namespace host
