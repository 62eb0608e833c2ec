#pragma once
// Steps all wheels of one rigid body at the start of each physics step, before the bodies move
// (see SteppedWorld). It casts each wheel's suspension ray (leaving out the body itself),
// applies the suspension impulses, runs the sub-stepped tyre and spin integration on a copy of
// the body's motion, writes the motion back and pushes moving ground bodies the other way.

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "host/math/math.h"
#include "host/physics/bullet/ray_cast.h"

namespace host {
class Rigidbody;
class WheelCollider;
}  // namespace host

namespace host::bullet {

class WheelAction final {
 public:
  explicit WheelAction(Rigidbody& body);
  ~WheelAction();

  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  bool empty() const { return wheels_.empty(); }
  const std::vector<WheelCollider*>& wheels() const { return wheels_; }

  // Before the step, with nothing else running: notes the body's motion (wheels of other
  // vehicles standing on this one read it while this action may already be changing it), and
  // finds the suspension rays and what lies under them (the broadphase changes during the
  // step's collision pass, which runs alongside the actions).
  void BeginStep(btCollisionWorld& world);
  // The step's work; reads other bodies only as they were at BeginStep, and the world only
  // through what BeginStep gathered.
  void Step(btScalar seconds);
  // After every action's step: pushes the bodies under the wheels back.
  void FinishStep();
  // The velocity of a point of this action's body as it was at BeginStep.
  btVector3 VelocityAtStart(const btVector3& point) const;

  // The suspension ray of a wheel: from one radius above the mount, so a wheel pressed past full
  // compression still finds the ground it sits in, to one radius below full extension.
  struct SuspensionRay {
    btVector3 from, to;
    Quat rotation;  // the mount's world rotation
    Vec3 up;
    float radius = 0.0f;
    float travel = 0.0f;
  };

  // A wheel's mount in its body object's frame, as Bullet's transform: made again only when the
  // mount moves on the body (rarely: a mount is fixed on a bike), not every step.
  struct MountFrame {
    const btTransform& Of(const Quat& rotation, const Vec3& position);

   private:
    bool known = false;
    Quat madeFromRotation{1, 0, 0, 0};
    Vec3 madeFromPosition{0, 0, 0};
    btTransform frame;
  };

 private:
  Rigidbody* body_;
  std::vector<WheelCollider*> wheels_;
  std::vector<MountFrame> mounts_;  // one per wheel, in the same order
  std::vector<SuspensionRay> rays_;  // one per wheel, from BeginStep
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
  // The step's working lists, kept between steps so a step neither allocates nor clears more
  // entries than the body has wheels.
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace host::bullet
