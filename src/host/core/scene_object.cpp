#include "host/core/scene_object.h"

#include "host/core/scene.h"

namespace host {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

// Layers run from 0 to 31; -1 and 32 both become 0.
void SceneObject::SetLayer(int layer) { layer_ = (layer < 0 || layer > 31) ? 0 : layer; }

bool SceneObject::RefreshActiveInHierarchy() const {
  // The answer only changes when an active flag or a parent changes; both bump the revision.
  const Transform* parent = transform_.parent();
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  activeRevision_ = Transform::hierarchyRevision_;
  return activeInHierarchy_;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Bumped before the walk, so hooks don't read a stale cached answer.
  ++Transform::hierarchyRevision_;
  SyncLifecycleRecursive();
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Owner and registration are in place before the sync, which may run hooks.
  scene_->Register(c);
  c.SyncLifecycle();
}

void SceneObject::OnHierarchyChanged() { SyncLifecycleRecursive(); }

void SceneObject::SyncLifecycleRecursive() {
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncLifecycle();
  const auto& children = transform_.children();
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().SyncLifecycleRecursive();
}

}  // namespace host
