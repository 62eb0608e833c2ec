#pragma once
// Steps all wheels of one rigid body, as a Bullet action the world runs at the start of each
// step, before the bodies move (see SteppedWorld). It casts each wheel's suspension ray (leaving out the body itself),
// applies the suspension impulses, runs the sub-stepped tyre and spin integration on a copy of
// the body's motion, writes the motion back and pushes moving ground bodies the other way.

#include <vector>

#include <BulletDynamics/Dynamics/btActionInterface.h>

namespace host {
class Rigidbody;
class WheelCollider;
}  // namespace host

namespace host::bullet {

class WheelAction final : public btActionInterface {
 public:
  explicit WheelAction(Rigidbody& body) : body_(&body) {}

  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  bool empty() const { return wheels_.empty(); }
  const std::vector<WheelCollider*>& wheels() const { return wheels_; }

  void updateAction(btCollisionWorld* world, btScalar seconds) override;
  void debugDraw(btIDebugDraw* /*drawer*/) override {}

 private:
  Rigidbody* body_;
  std::vector<WheelCollider*> wheels_;
};

}  // namespace host::bullet
