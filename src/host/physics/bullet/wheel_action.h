#pragma once
// Steps all wheels of one rigid body, as a Bullet action the world runs at the start of each
// step, before the bodies move (see SteppedWorld). It casts each wheel's suspension ray (leaving out the body itself),
// applies the suspension impulses, runs the sub-stepped tyre and spin integration on a copy of
// the body's motion, writes the motion back and pushes moving ground bodies the other way.

#include <vector>

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include "host/physics/bullet/ray_cast.h"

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

  // Before the step: notes the body's motion, which wheels of other vehicles standing on this
  // one read while this action may already be changing it.
  void BeginStep();
  // The step's work; reads other bodies only as they were at BeginStep.
  void updateAction(btCollisionWorld* world, btScalar seconds) override;
  // After every action's step: pushes the bodies under the wheels back.
  void FinishStep();
  // The velocity of a point of this action's body as it was at BeginStep.
  btVector3 VelocityAtStart(const btVector3& point) const;
  void debugDraw(btIDebugDraw* /*drawer*/) override {}

 private:
  Rigidbody* body_;
  std::vector<WheelCollider*> wheels_;
  RegionRays region_;  // kept between steps so its list is not allocated anew each time
  btVector3 startLinear_{0, 0, 0};
  btVector3 startAngular_{0, 0, 0};
  btVector3 startCenter_{0, 0, 0};
  struct GroundPush {
    btRigidBody* body;
    btVector3 impulse;
    btVector3 point;  // world
  };
  std::vector<GroundPush> pushes_;
};

}  // namespace host::bullet
