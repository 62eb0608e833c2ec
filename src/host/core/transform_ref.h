#pragma once
// A checked reference to a scene object's transform: set from a Transform or its object, reads
// as null once the object is destroyed.

#include "host/core/field_sink.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace host {

class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(std::nullptr_t) {}                                              // NOLINT
  TransformRef(Transform* transform) : object_(transform ? &transform->gameObject() : nullptr) {}  // NOLINT
  TransformRef(Transform& transform) : object_(&transform.gameObject()) {}    // NOLINT
  TransformRef(SceneObject* object) : object_(object) {}                       // NOLINT

  Transform* Get() const {
    SceneObject* object = object_.Get();
    return object ? &object->transform() : nullptr;
  }
  SceneObject* object() const { return object_.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  Transform* operator->() const { return Get(); }
  bool operator==(const TransformRef& other) const { return object_ == other.object_; }

 private:
  Ref<SceneObject> object_;
};

inline void WriteValue(FieldSink& out, const TransformRef& ref) { out.Reference(ref.object()); }

}  // namespace host
