#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform and its components.
// Scene objects are created and destroyed through their Scene, which owns them.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/transform.h"

namespace host {

class Scene;

class SceneObject : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Cached until an active flag or a parent changes anywhere; the scene asks it of every
  // component every frame.
  bool activeInHierarchy() const {
    return activeRevision_ == Transform::hierarchyRevision_ ? activeInHierarchy_ : RefreshActiveInHierarchy();
  }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  bool destroyPending() const { return destroyPending_; }

  // The path from the scene root: names joined by "/".
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->framePhases_ = FramePhasesOf<T>();
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  // Found on inactive objects and disabled components too.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* typed = LiveAs<T>(*c)) return typed;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  // This object and its descendants, depth first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void OnHierarchyChanged();   // parent or active flag changed: bring components in line
  void SyncLifecycleRecursive();
  bool RefreshActiveInHierarchy() const;

  // Whether `c` is of class T itself. By type key when T declared itself (DL_COMPONENT): a
  // mismatch then costs no comparison of type names, which most lookups end in.
  template <class T>
  static bool IsExactly(const Component& c) {
    if constexpr (std::is_same_v<typename T::DlComponentClass, T>) {
      return c.TypeKey() == T::StaticTypeKey();
    } else {
      return typeid(c) == typeid(T);
    }
  }

  // `c` as a T, when it is one and not about to be destroyed. A final class has no subclasses,
  // so an exact type match stands in for the much dearer dynamic_cast.
  template <class T>
  static T* LiveAs(Component& c) {
    if (c.destroyPending_) return nullptr;
    if constexpr (std::is_final_v<T>) {
      return IsExactly<T>(c) ? static_cast<T*>(&c) : nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }

  // This object's live components of type T, in order, added to `found`.
  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& c : components_) {
      if (T* typed = LiveAs<T>(*c)) found.push_back(typed);
    }
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    AppendComponents(found);
    for (const Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren(found, includeInactive);
    }
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  // activeInHierarchy as of hierarchy revision activeRevision_ (see scene_object.cpp).
  mutable bool activeInHierarchy_ = true;
  mutable unsigned long long activeRevision_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides a referenced object; a reference left unset, or whose object is gone, is
// skipped. Game code holds its panels and labels this way, so it is shared here.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace host
