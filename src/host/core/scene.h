#pragma once
// A scene owns its objects, runs their components frame by frame and keeps the delayed calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/core/object.h"
#include "host/core/scene_object.h"
#include "host/core/scene_system.h"

namespace host {

struct PendingCall {
  double dueTime = 0;            // scaled game time
  uint64_t sequence = 0;         // request order, breaks ties between equal due times
  Ref<Component> owner;
  std::string methodName;
  std::function<void()> call;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLive() const { return live_; }

  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(SceneObject& object);     // removed with its children at the end of the frame
  void Destroy(Component& component);    // removed at the end of the frame

  // Root objects in creation order, and lookups by path ("Canvas/Pause/Resume") or name.
  std::vector<SceneObject*> Roots() const;
  SceneObject* FindByPath(std::string_view path) const;
  SceneObject* FindByName(std::string_view name) const;  // first in hierarchy order, active or not

  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    for (SceneObject* root : Roots()) {
      for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    }
    return found;
  }

  template <class T>
  T& System() {
    const std::type_index key(typeid(T));
    for (auto& [type, system] : systems_) {
      if (type == key) return static_cast<T&>(*system);
    }
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    systems_.emplace_back(key, std::move(created));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    const std::type_index key(typeid(T));
    for (const auto& [type, system] : systems_) {
      if (type == key) return static_cast<T*>(system.get());
    }
    return nullptr;
  }

  // Makes the scene current: Awake and OnEnable run for everything active, in hierarchy order.
  void Activate();
  // One frame after Time::BeginFrame: starts, physics steps, updates, delayed calls, late updates.
  void RunFrame();
  // Destroys what was destroyed this frame.
  void EndFrame();
  // Lets every system work out the poses it skipped because frames are not drawn.
  void CatchUpPresentation();

  void Schedule(Component& owner, std::string_view methodName, std::function<void()> call, float delay);
  void Cancel(const Component& owner, std::string_view methodName);
  bool IsScheduled(const Component& owner, std::string_view methodName) const;
  const std::vector<PendingCall>& pendingCalls() const { return pendingCalls_; }

  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }
  static constexpr int kMaxFixedStepsPerFrame = 1000;

 private:
  friend class SceneObject;
  friend class Component;
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueStart(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void RunDueCalls();
  template <class Hook>
  static void ForEachRunning(const std::vector<Component*>& list, Hook hook);
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);

  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;   // every component, in creation order
  // The components with a hook in each phase, in creation order.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> startQueue_;
  std::vector<SceneObject*> objectsToDestroy_;
  std::vector<Component*> componentsToDestroy_;
  std::vector<PendingCall> pendingCalls_;
  uint64_t nextCallSequence_ = 0;
  double fixedTime_ = 0.0;
  int fixedStepsLastFrame_ = 0;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace host
