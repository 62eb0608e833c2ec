#pragma once
// A behaviour attached to a scene object. The engine calls its hooks at fixed moments of a frame
// (see Scene::RunFrame for the order); only enabled components on active objects receive
// Start, FixedUpdate, Update and LateUpdate.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/core/field_sink.h"
#include "host/core/object.h"

namespace host {

class Collider;
class Collision;
class SceneObject;
class Scene;
class Transform;

// The per-frame hooks a component class overrides. The scene walks only the components with
// something to do in a phase: most of a level (UI, props, markers) has no per-frame work.
enum FramePhase : uint8_t {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kEveryFramePhase = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collision& /*contact*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Describes the component for state dumps: its class name and every field under its own name.
  virtual const char* TypeName() const = 0;
  // The address of a variable of the object's own class (see DL_COMPONENT): equal keys mean the
  // same class, found without comparing type names. Null for a class without its own.
  virtual const void* TypeKey() const { return nullptr; }
  using DlComponentClass = Component;  ///< the nearest class that declared itself with DL_COMPONENT
  virtual void Describe(FieldSink& /*out*/) const {}

  // Delayed calls on scaled game time, once. Use INVOKE(Method, seconds) inside a component.
  void InvokeNamed(std::string_view methodName, std::function<void()> call, float delaySeconds);
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking(std::string_view methodName) const;

 private:
  friend class SceneObject;
  friend class Scene;
  void SyncLifecycle();  // brings Awake/OnEnable/OnDisable in line with the active state

  SceneObject* owner_ = nullptr;
  uint8_t framePhases_ = kEveryFramePhase;
  bool enabled_ = true;
  bool awoken_ = false;
  bool notifiedEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
};

// A hook that T (or a base between it and Component) declares has a member pointer of that
// class's type; one only inherited from Component has Component's.
template <class T>
constexpr uint8_t FramePhasesOf() {
  using Hook = void (Component::*)();
  uint8_t phases = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) phases |= kFixedUpdatePhase;
  if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) phases |= kUpdatePhase;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) phases |= kLateUpdatePhase;
  return phases;
}

}  // namespace host

// Requests a delayed call of one of the component's own methods by name:
//   INVOKE(PositionCheck, 2.0f);
#define INVOKE(Method, DelaySeconds) this->InvokeNamed(#Method, [this] { this->Method(); }, (DelaySeconds))

// Declares the class name a component reports in logs and state dumps, and its type key.
#define DL_COMPONENT(Class)                                   \
 public:                                                      \
  using DlComponentClass [[maybe_unused]] = Class;            \
  static const void* StaticTypeKey() {                        \
    static char key;                                          \
    return &key;                                              \
  }                                                           \
  const void* TypeKey() const override { return StaticTypeKey(); } \
  const char* TypeName() const override { return #Class; }
