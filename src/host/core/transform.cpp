#include "host/core/transform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "host/core/scene_object.h"

namespace host {

void Transform::SetLocalRotation(const Quat& q) {
  // Unit length matters beyond drift: InverseTransformPoint uses the conjugate as the inverse,
  // which holds only for unit quaternions.
  localRotation_ = glm::normalize(q);
  Touch();
}
Vec3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) {
  localRotation_ = math::Euler(degrees);
  Touch();
}

namespace {

// Rotation then scale, as a matrix: the columns are the scaled local axes.
glm::mat3 ToParent(const Quat& rotation, const Vec3& scale) {
  glm::mat3 m = glm::mat3_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  return m;
}

// The inverse of ToParent; an axis scaled to zero has no inverse and maps to 0.
glm::mat3 FromParent(const Quat& rotation, const Vec3& scale) {
  glm::mat3 m = glm::transpose(glm::mat3_cast(rotation));
  const Vec3 inverse{scale.x != 0.0f ? 1.0f / scale.x : 0.0f, scale.y != 0.0f ? 1.0f / scale.y : 0.0f,
                     scale.z != 0.0f ? 1.0f / scale.z : 0.0f};
  // Multiplying each column by the whole vector scales the rows, giving inverse scale times
  // inverse rotation, the reverse order of ToParent. With scale (2, 1, 1) the x row is halved.
  for (int column = 0; column < 3; ++column) m[column] *= inverse;
  return m;
}

}  // namespace

void Transform::Touch() {
  // The stamp is renewed even if the transform is already stale, because MarkStale then returns
  // early and revision() must still show the change.
  revision_ = sharedStamp_ != 0 ? sharedStamp_ : ++poseClock_;
  MarkStale();
}

void Transform::MarkStale() {
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
  const bool uniformHere = localScale_.x == localScale_.y && localScale_.y == localScale_.z;
  if (parent_) {
    // Refreshing the parent first keeps the invariant that no fresh transform sits below a stale
    // one.
    const Transform& p = parent_->Fresh();
    worldPosition_ = p.TransformPoint(localPosition_);
    worldRotation_ = glm::normalize(p.worldRotation_ * localRotation_);
    // Multiplied axis by axis, so it cannot express the shear of a rotated child under uneven
    // scale; ToWorld can.
    worldScale_ = p.worldScale_ * localScale_;
    // One unevenly scaled ancestor sends every transform below it down the matrix route.
    uniform_ = p.uniform_ && uniformHere;
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    uniform_ = uniformHere;
  }
  stale_ = false;
  toWorldStale_ = fromWorldStale_ = true;
}

const glm::mat3& Transform::ToWorld() const {
  // Must come before the flag test, since Refresh is what marks the matrices out of date.
  Fresh();
  if (toWorldStale_) {
    const glm::mat3 toParent = ToParent(localRotation_, localScale_);
    toWorld_ = parent_ ? parent_->ToWorld() * toParent : toParent;
    toWorldStale_ = false;
  }
  return toWorld_;
}

const glm::mat3& Transform::FromWorld() const {
  Fresh();
  if (fromWorldStale_) {
    const glm::mat3 fromParent = FromParent(localRotation_, localScale_);
    // Reverse order to ToWorld: the ancestors are undone first, then this transform's own scale
    // and rotation.
    fromWorld_ = parent_ ? fromParent * parent_->FromWorld() : fromParent;
    fromWorldStale_ = false;
  }
  return fromWorld_;
}

Quat Transform::RotationUnder(const Quat& parentRotation) const {
  return parent_ ? glm::normalize(parentRotation * localRotation_) : localRotation_;
}

void Transform::SetRotationUnder(const Quat& parentRotation, const Quat& q) {
  const Quat world = glm::normalize(q);
  // Removes the parent's turn: under a parent turned 90 degrees about y, a world turn of 120 about
  // y is stored as 30.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parentRotation) * world) : world;
  Touch();
}

Quat Transform::parentRotation() const { return parent_ ? parent_->rotation() : Quat(1, 0, 0, 0); }

Vec3 Transform::lossyScale() const { return Fresh().worldScale_; }

void Transform::SetPosition(const Vec3& p) {
  // If the parent's world scale is zero on an axis, that coordinate becomes 0 and the requested
  // position is not reached.
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(const Quat& q) {
  const Quat world = glm::normalize(q);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
  Touch();
}

Vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  const Transform& t = Fresh();
  // With position (1, 0, 0), no rotation and scale 2, local (1, 0, 0) gives (3, 0, 0).
  if (t.uniform_) return t.worldPosition_ + t.worldRotation_ * (t.worldScale_.x * local);
  return t.worldPosition_ + t.ToWorld() * local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Transform& t = Fresh();
  if (t.uniform_) {
    const float scale = t.worldScale_.x;
    if (scale == 0.0f) return math::kZero;
    return (glm::conjugate(t.worldRotation_) * (world - t.worldPosition_)) / scale;
  }
  return t.FromWorld() * (world - t.worldPosition_);
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }
Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 direction = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (math::SqrMagnitude(direction) < 1e-12f) return;
  SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
  const Quat delta = math::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // The delta on the right turns about the object's own axes; on the left, as in the other
    // branch, about the world's.
    localRotation_ = glm::normalize(localRotation_ * delta);
    Touch();
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
  const Quat delta = math::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * delta);
    Touch();
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat delta = math::AngleAxis(degrees, axis);
  // Half a turn about y around (1, 0, 0) takes (2, 0, 0) to the origin; the object then turns by
  // the same delta.
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

void Transform::Translate(const Vec3& offset, Space relativeTo) {
  // A Self offset is rotated but not scaled, so its length is in world units.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before the links change, as afterwards the same local pose means another world pose.
  // Scale is not preserved: the local scale stays, so the world scale may change.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  DetachFromParent();
  parent_ = newParent;
  ++hierarchyRevision_;
  // Reading the pose made this transform fresh. It must be stale before joining a parent that may
  // be stale, or later marking would stop at that parent and miss it.
  Touch();
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  // Comes last, so the owner reacts to the final links and pose.
  owner_->OnHierarchyChanged();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Erasing this way keeps the remaining siblings in order.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  ++hierarchyRevision_;
  Touch();
}

Transform* Transform::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Several children may share a name: if the rest of the path is not under this one, the search
    // goes on to the next.
    if (Transform* found = child->Find(name.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

unsigned long long Transform::chainRevision() const { return RevisionBelow(nullptr); }

unsigned long long Transform::RevisionBelow(const Transform& ancestor) const { return RevisionBelow(&ancestor); }

unsigned long long Transform::RevisionBelow(const Transform* ancestor) const {
  unsigned long long newest = 0;
  // Stamps 5, 9 and 3 along the chain give 9. Asking about the transform itself as ancestor gives
  // 0.
  for (const Transform* t = this; t && t != ancestor; t = t->parent_) newest = std::max(newest, t->revision_);
  return newest;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace host
