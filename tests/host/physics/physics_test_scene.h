#pragma once
// Small scenes for the physics tests: a live empty scene stepped at the default physics step,
// helpers that add boxes and spheres, and a component that records contact and trigger calls.

#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/physics/box_collider.h"
#include "host/physics/collider.h"
#include "host/physics/collision.h"
#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"
#include "host/physics/sphere_collider.h"
#include "support/test_engine.h"

namespace physics_test {

// Records what the physics world reports to its object.
class Recorder final : public host::Component {
  DL_COMPONENT(Recorder)
 public:
  void OnTriggerEnter(host::Collider& other) override {
    entered.push_back(other.gameObject().tag());
    lastOther = &other;
  }
  void OnCollisionStay(host::Collision& contact) override {
    ++stays;
    last = contact;
  }
  std::vector<std::string> entered;  // tags of the entering colliders, in order
  host::Ref<host::Collider> lastOther;
  int stays = 0;
  host::Collision last;
};

class PhysicsScene {
 public:
  PhysicsScene() : scene_(&engine_.Load("Physics")) { host::Physics::ResetLayerCollisions(); }
  ~PhysicsScene() { host::Physics::ResetLayerCollisions(); }

  host::Scene& scene() { return *scene_; }
  // Runs physics steps of the default length (one per frame).
  void Steps(int count) { engine_.Frames(count, host::Time::FixedDeltaTime()); }
  // Frames of exactly one physics step of the given length each.
  void StepsOf(float step, int count) {
    host::Time::SetFixedDeltaTime(step);
    engine_.Frames(count, step);
  }

  host::SceneObject& StaticBox(const std::string& name, host::Vec3 centre, host::Vec3 size) {
    host::SceneObject& o = scene_->CreateObject(name);
    o.transform().SetPosition(centre);
    o.AddComponent<host::BoxCollider>().size = size;
    return o;
  }
  host::SceneObject& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100}); }

  host::Rigidbody& BodyBox(const std::string& name, host::Vec3 centre, host::Vec3 size = {1, 1, 1},
                           float mass = 1.0f) {
    host::SceneObject& o = scene_->CreateObject(name);
    o.transform().SetPosition(centre);
    o.AddComponent<host::BoxCollider>().size = size;
    auto& body = o.AddComponent<host::Rigidbody>();
    body.mass = mass;
    return body;
  }

 private:
  testing_support::TestEngine engine_;
  host::Scene* scene_;
};

}  // namespace physics_test
