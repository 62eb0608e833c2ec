#pragma once
// A behaviour attached to a scene object. The engine calls its hooks at fixed moments of a frame
// (see Scene::RunFrame for the order); only enabled components on active objects receive
// Start, FixedUpdate, Update and LateUpdate.

#include <functional>
#include <string>
#include <string_view>

#include "host/core/field_sink.h"
#include "host/core/object.h"

namespace host {

class Collider;
class Collision;
class SceneObject;
class Scene;
class Transform;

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
  bool enabled_ = true;
  bool awoken_ = false;
  bool notifiedEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
};

}  // namespace host

// Requests a delayed call of one of the component's own methods by name:
//   INVOKE(PositionCheck, 2.0f);
#define INVOKE(Method, DelaySeconds) this->InvokeNamed(#Method, [this] { this->Method(); }, (DelaySeconds))

// Declares the class name a component reports in logs and state dumps.
#define DL_COMPONENT(Class) \
 public:                    \
  const char* TypeName() const override { return #Class; }
