#pragma once
// A body that physics moves. The colliders on its object and on child objects (down to the next
// body) make up its shape. Every physics step the world moves it and writes its pose into the
// transform; a transform moved by code teleports the body there before the next step.

#include <memory>

#include "host/core/component.h"
#include "host/math/math.h"
#include "host/physics/force_mode.h"

namespace host {

namespace bullet {
struct BodyNative;
}

class Rigidbody final : public Component {
  DL_COMPONENT(Rigidbody)
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Settings, read by the world before every step.
  float mass = 1.0f;            ///< kilograms
  float drag = 0.0f;            ///< linear velocity decay rate, per second
  float angularDrag = 0.05f;    ///< angular velocity decay rate, per second
  bool useGravity = true;
  bool isKinematic = false;     ///< moved only through its transform; pushes others, feels nothing
  bool freezeRotation = false;  ///< forces and contacts never turn it

  Vec3 velocity() const;  ///< metres per second, of the centre of mass
  void SetVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;  ///< radians per second about world axes
  void SetAngularVelocity(const Vec3& angularVelocity);

  // Centre of mass in the object's local frame. Until it is set it follows the colliders
  // (volume-weighted); once set it stays where it was put.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(const Vec3& localPoint);
  Vec3 worldCenterOfMass() const;
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPosition, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("mass", self.mass);
    visit("drag", self.drag);
    visit("angularDrag", self.angularDrag);
    visit("useGravity", self.useGravity);
    visit("isKinematic", self.isKinematic);
    visit("freezeRotation", self.freezeRotation);
    visit("velocity", self.velocity());
    visit("angularVelocity", self.angularVelocity());
    visit("centerOfMass", self.centerOfMass());
  }

  // Engine side: the Bullet body behind this component.
  bullet::BodyNative& native() const { return *native_; }

 private:
  std::unique_ptr<bullet::BodyNative> native_;
};

}  // namespace host
