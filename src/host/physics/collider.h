#pragma once
// The shape of a physics object. A collider joins the shape of the nearest Rigidbody on its own
// object or above it in the hierarchy and moves with it; without one it is static geometry.
// A trigger collider (`isTrigger`) is a volume that reports bodies entering it instead of
// stopping them.

#include <array>
#include <cstdint>
#include <memory>

#include "host/core/component.h"
#include "host/math/math.h"

class btCollisionShape;

namespace host {

namespace bullet {
struct ColliderNative;
}

class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  /// How much a body sliding along static geometry is held back (multiplied with the body's own,
  /// 0.5): 0 lets it slide freely. Read when the collider is built; bodies' parts ignore it.
  float friction = 0.5f;

  // The body this collider moves with: the nearest enabled Rigidbody on this object or above it.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("isTrigger", self.isTrigger);
    visit("friction", self.friction);
    visit("attachedRigidbody", self.attachedRigidbody());
  }

  // --- engine side: what a concrete collider tells the physics world -------------------------
  // The numbers that shape depends on; a change rebuilds it.
  struct ShapeKey {
    std::array<float, 6> values{};
    uint64_t revision = 0;
    bool operator==(const ShapeKey&) const = default;
  };
  virtual ShapeKey shapeKey() const = 0;
  // The collision shape at the given (positive) scale of the object.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
  // Where the shape sits in the object's local frame (the offset is scaled with the object).
  virtual Vec3 shapeCenter() const { return math::kZero; }
  virtual Quat shapeRotation() const { return math::kIdentity; }
  // Triangle meshes and terrain are static geometry only; they never join a moving body.
  virtual bool canMoveWithBody() const { return true; }
  // Terrain tiles have their own size and ignore the object's scale.
  virtual bool usesObjectScale() const { return true; }

  bullet::ColliderNative& native() const { return *native_; }

 private:
  std::unique_ptr<bullet::ColliderNative> native_;
};

}  // namespace host
