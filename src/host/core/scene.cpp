#include "host/core/scene.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/time.h"

namespace host {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Components see OnDisable/OnDestroy while every object still exists; systems go last.
  for (SceneObject* root : Roots()) {
    if (!root->destroyPending_) Destroy(*root);
  }
  EndFrame();
  objects_.clear();
  systems_.clear();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  // Only the top object is queued, since DestroyNow takes its descendants along.
  objectsToDestroy_.push_back(&object);
  // Mark the whole subtree so lookups skip it for the rest of the frame.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
  }
}

void Scene::Destroy(Component& component) {
  if (component.destroyPending_) return;
  componentsToDestroy_.push_back(&component);
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

// For "Canvas/Pause/Resume" the head "Canvas" picks a root and "Pause/Resume" is looked up below
// it. Roots may share a name, so a miss under one moves on to the next.
SceneObject* Scene::FindByPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (SceneObject* root : Roots()) {
    if (root->destroyPending_ || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
      if (!found->gameObject().destroyPending_) return &found->gameObject();
    }
  }
  return nullptr;
}

// Walks depth first with a stack. Roots and children are pushed in reverse, so the first sibling
// is popped first and a parent is tested before its children.
SceneObject* Scene::FindByName(std::string_view name) const {
  std::vector<SceneObject*> stack;
  auto roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->destroyPending_ && o->name() == name) return o;
    const auto& children = o->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return nullptr;
}

void Scene::Register(Component& component) {
  components_.push_back(&component);
  if (component.framePhases_ & kFixedUpdatePhase) fixedUpdaters_.push_back(&component);
  if (component.framePhases_ & kUpdatePhase) updaters_.push_back(&component);
  if (component.framePhases_ & kLateUpdatePhase) lateUpdaters_.push_back(&component);
}

// The phase bits must be the same as at Register, or a list would keep a pointer to a freed
// component.
void Scene::Unregister(Component& component) {
  std::erase(components_, &component);
  if (component.framePhases_ & kFixedUpdatePhase) std::erase(fixedUpdaters_, &component);
  if (component.framePhases_ & kUpdatePhase) std::erase(updaters_, &component);
  if (component.framePhases_ & kLateUpdatePhase) std::erase(lateUpdaters_, &component);
  std::erase(startQueue_, &component);
}

// The flag keeps a component from being queued twice. RunStarts clears it, so one that was
// inactive at its turn can be queued again later.
void Scene::QueueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

void Scene::Activate() {
  if (live_) return;
  live_ = true;
  // Physics starts from the present; otherwise a scene activated at 60 s of game time would owe 60
  // s of steps.
  fixedTime_ = Time::GameTime();
  for (SceneObject* root : Roots()) root->SyncLifecycleRecursive();
}

void Scene::RunFrame() {
  RunStarts();
  RunFixedSteps();
  ForEachRunning(updaters_, [](Component& c) { c.Update(); });
  RunDueCalls();
  ForEachRunning(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
  // Indexed because a system may create another through System(), which can reallocate the list;
  // the new one joins the same pass.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterLateUpdate();
}

void Scene::CatchUpPresentation() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->CatchUpPresentation();
}

void Scene::RunStarts() {
  // Start may enable more components; they start in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    c->startQueued_ = false;
    // An inactive component leaves the queue without being started.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

template <class Hook>
void Scene::ForEachRunning(const std::vector<Component*>& list, Hook hook) {
  // Components added during the pass wait for their Start in the next frame. The test is
  // isActiveAndEnabled written out, as it is asked of every component in every pass.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enabled_ && !c->destroyPending_ && c->gameObject().activeInHierarchy()) hook(*c);
  }
}

void Scene::RunFixedSteps() {
  const double now = Time::GameTime();
  int steps = 0;
  // The physics clock catches up with game time in whole steps of the current step length.
  while (true) {
    // Read again for each step, so a change of step length made by a hook applies from the next
    // one.
    const float step = Time::FixedDeltaTime();
    // With a step of 0.02, a clock at 1.00 and game time 1.05, steps run to 1.02 and 1.04; 1.06 is
    // too far, and the remaining 0.01 carries over to the next frame. The tiny tolerance lets a
    // step that should land exactly on game time run despite rounding.
    if (fixedTime_ + step > now + 1e-12) break;
    if (steps == kMaxFixedStepsPerFrame) {
      fixedTime_ = now;  // give up the backlog instead of stalling the frame
      break;
    }
    fixedTime_ += step;
    Time::BeginFixedStep(fixedTime_);
    // Components go before the systems, so FixedStep sees what they set in this step.
    ForEachRunning(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(step);
    Time::EndFixedStep();
    ++steps;
  }
  fixedStepsLastFrame_ = steps;
}

// A zero delay requested in Update still runs in that frame, because RunDueCalls comes after the
// updates.
void Scene::Schedule(Component& owner, std::string_view methodName, std::function<void()> call, float delay) {
  pendingCalls_.push_back(
      {Time::GameTime() + delay, nextCallSequence_++, Ref<Component>(&owner), std::string(methodName), std::move(call)});
}

// An empty method name cancels all of the owner's calls.
void Scene::Cancel(const Component& owner, std::string_view methodName) {
  std::erase_if(pendingCalls_, [&](const PendingCall& p) {
    return p.owner.Get() == &owner && (methodName.empty() || p.methodName == methodName);
  });
}

bool Scene::IsScheduled(const Component& owner, std::string_view methodName) const {
  return std::any_of(pendingCalls_.begin(), pendingCalls_.end(), [&](const PendingCall& p) {
    return p.owner.Get() == &owner && (methodName.empty() || p.methodName == methodName);
  });
}

void Scene::RunDueCalls() {
  const double now = Time::GameTime();
  // Calls numbered from here on were requested during this pass. Without this limit, a zero-delay
  // call that schedules itself again would never let the loop end.
  const uint64_t requestedBefore = nextCallSequence_;
  while (true) {
    // Earliest due first, then request order; calls requested now wait for a later frame.
    auto due = pendingCalls_.end();
    for (auto it = pendingCalls_.begin(); it != pendingCalls_.end(); ++it) {
      if (it->dueTime > now || it->sequence >= requestedBefore) continue;
      if (due == pendingCalls_.end() || it->dueTime < due->dueTime ||
          (it->dueTime == due->dueTime && it->sequence < due->sequence)) {
        due = it;
      }
    }
    if (due == pendingCalls_.end()) break;
    // Taken out of the list before it runs, since the call may schedule or cancel others and so
    // invalidate iterators; for the same reason the search starts afresh each round.
    PendingCall call = std::move(*due);
    pendingCalls_.erase(due);
    Component* owner = call.owner.Get();
    if (!owner || owner->destroyPending_) continue;
    call.call();
  }
}

void Scene::EndFrame() {
  // Destruction may destroy more (OnDestroy hooks); loop until nothing is left.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    // Moved into a local so hooks can queue more while this batch is processed; the outer loop
    // picks those up.
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (Component* c : components) DestroyComponentNow(*c);
    auto objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (SceneObject* o : objects) DestroyNow(*o);
  }
  std::erase_if(pendingCalls_, [](const PendingCall& p) { return !p.owner; });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndFrame();
}

void Scene::DestroyComponentNow(Component& component) {
  if (component.destroyPending_) return;
  // OnDisable is sent only to a component that was told it was enabled, and OnDestroy only to one
  // that was awoken.
  if (component.notifiedEnabled_) {
    component.notifiedEnabled_ = false;
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  component.destroyPending_ = true;
  // Must come before the erase below, which frees the component.
  Unregister(component);
  auto& owned = component.owner_->components_;
  std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Scene::DestroyNow(SceneObject& object) {
  // Children first, deepest first, so a parent's OnDestroy still sees nothing half-removed above it.
  while (!object.transform().children().empty()) {
    DestroyNow(object.transform().children().back()->gameObject());
  }
  // All components are disabled before the first OnDestroy, so that hook finds its siblings
  // disabled but still present.
  for (auto& c : object.components_) {
    if (c->notifiedEnabled_) {
      c->notifiedEnabled_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : object.components_) {
    if (c->awoken_) c->OnDestroy();
    c->destroyPending_ = true;
    Unregister(*c);
  }
  object.transform().DetachFromParent();
  // A hook may have queued this object again; EndFrame must not meet the pointer once it is freed.
  std::erase_if(objectsToDestroy_, [&](SceneObject* o) { return o == &object; });
  // Frees the object, so the reference must not be used after this.
  std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& o) { return o.get() == &object; });
}

}  // namespace host
