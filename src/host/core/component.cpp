/*
 * Keeps a component's hooks in step with its state: SetEnabled changes the flag, and SyncLifecycle
 * calls whichever of Awake, OnEnable and OnDisable is due. Transform, scene and delayed calls are
 * passed on to the owner and its scene, so owner_ must be set first.
 */
#include "host/core/component.h"

#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace host {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  SyncLifecycle();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_->activeInHierarchy();
}

void Component::SyncLifecycle() {
  Scene& s = scene();
  if (!s.isLive()) return;
  const bool objectActive = owner_->activeInHierarchy() && !destroyPending_;
  if (objectActive && !awoken_) {
    // Set before the hook, so a nested SyncLifecycle, say from SetEnabled inside Awake, doesn't
    // run Awake twice.
    awoken_ = true;
    Awake();
  }
  // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
  const bool shouldRun = objectActive && enabled_ && !destroyPending_;
  if (shouldRun && !notifiedEnabled_) {
    notifiedEnabled_ = true;
    OnEnable();
    if (!started_) s.QueueStart(*this);
  } else if (!shouldRun && notifiedEnabled_) {
    notifiedEnabled_ = false;
    OnDisable();
  }
}

void Component::InvokeNamed(std::string_view methodName, std::function<void()> call, float delaySeconds) {
  scene().Schedule(*this, methodName, std::move(call), delaySeconds);
}

void Component::CancelInvoke(std::string_view methodName) { scene().Cancel(*this, methodName); }

bool Component::IsInvoking(std::string_view methodName) const {
  return scene().IsScheduled(*this, methodName);
}

}  // namespace host
