#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
//
// World poses are cached: a change to a transform marks it and its whole subtree stale, and the
// next world query recomputes the chain from the nearest fresh ancestor down. Vehicles, riders
// and cameras ask for the same world poses many times per frame, so this turns chain walks into
// reads.

#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "host/math/math.h"

namespace host {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner), revision_(++poseClock_) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *owner_; }

  // Local pose (relative to the parent).
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s) { localScale_ = s; Touch(); }
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);

  // World pose. The reads are inline: the drivers, the physics sync and the camera ask for them
  // thousands of times a frame, mostly of a pose that is already fresh.
  Vec3 position() const { return Fresh().worldPosition_; }
  Quat rotation() const { return Fresh().worldRotation_; }
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& degrees);
  void SetPositionAndRotation(const Vec3& p, const Quat& q);
  // rotation() and SetRotation() for a caller that already holds the parent's world rotation
  // (ignored without a parent); the arithmetic is the same.
  Quat RotationUnder(const Quat& parentRotation) const;
  void SetRotationUnder(const Quat& parentRotation, const Quat& q);
  // The parent's world rotation, identity without a parent.
  Quat parentRotation() const;

  Vec3 forward() const { return rotation() * math::kForward; }
  Vec3 right() const { return rotation() * math::kRight; }
  Vec3 up() const { return rotation() * math::kUp; }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;      // rotation only
  Vec3 InverseTransformDirection(const Vec3& world) const;

  // Turns +z towards the point, world up as the up hint, no roll.
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = math::kUp);
  void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void Translate(const Vec3& offset, Space relativeTo = Space::Self);

  // Hierarchy. Children keep the order in which they were attached.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool keepWorldPose = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view name) const;  // direct child by name, or a "a/b" path
  bool IsChildOf(const Transform& ancestor) const;
  Transform* root();

  // Stamp of the last change to this transform's local pose or parent link, drawn from one
  // clock that only counts up; a transform and its ancestors all keeping their stamps means its
  // world pose is unchanged.
  unsigned long long revision() const { return revision_; }
  // The newest stamp along the chain from this transform up to the root.
  unsigned long long chainRevision() const;
  // The newest stamp from this transform up to, not including, `ancestor` (the whole chain when
  // `ancestor` is not above it): unchanged means the pose relative to `ancestor` is unchanged.
  unsigned long long RevisionBelow(const Transform& ancestor) const;
  // Counts every change of a parent link or an active flag anywhere.
  static unsigned long long hierarchyRevision() { return hierarchyRevision_; }

  // Lets jobs on several threads move transforms at once, each in its own subtree, with every
  // ancestor they read brought up to date beforehand: while a scope lives, every change takes
  // one stamp drawn when it began (newer than any before), so the shared clock is not written
  // from several threads. Open and close it on the main thread, outside the jobs.
  class SharedStampScope {
   public:
    SharedStampScope() { sharedStamp_ = ++poseClock_; }
    ~SharedStampScope() { sharedStamp_ = 0; }
    SharedStampScope(const SharedStampScope&) = delete;
    SharedStampScope& operator=(const SharedStampScope&) = delete;
  };

 private:
  void Touch();
  void MarkStale();
  unsigned long long RevisionBelow(const Transform* ancestor) const;  // null: up to the root
  // The cached world pose, brought up to date first.
  const Transform& Fresh() const {
    if (stale_) Refresh();
    return *this;
  }
  void Refresh() const;
  // The matrices are only needed under non-uniform scale, so they are worked out on the first
  // request after a refresh.
  const glm::mat3& ToWorld() const;
  const glm::mat3& FromWorld() const;

  friend class SceneObject;
  friend class Scene;
  void DetachFromParent();

  // Bumped whenever any parent link or active flag changes; starts at 1 so that a fresh
  // object's cached activeInHierarchy (revision 0) is computed on first use.
  static inline unsigned long long hierarchyRevision_ = 1;
  static inline unsigned long long poseClock_ = 0;
  static inline unsigned long long sharedStamp_ = 0;  // non-zero inside a SharedStampScope

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  unsigned long long revision_;

  // World pose cache. Invariant: a stale transform has only stale descendants, so marking stops
  // at the first transform that is already stale.
  mutable bool stale_ = true;
  mutable Vec3 worldPosition_{0, 0, 0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
  // Every scale on the chain is the same on all three axes: a world point is then the world
  // position plus the world rotation of the scaled point, with no matrices.
  mutable bool uniform_ = true;
  mutable bool toWorldStale_ = true;
  mutable glm::mat3 toWorld_{1.0f};    // local -> world, rotation and scale of the whole chain
  mutable bool fromWorldStale_ = true;
  mutable glm::mat3 fromWorld_{1.0f};  // world -> local; an axis scaled to zero maps to 0
};

}  // namespace host
