/*
 * Turns the contact manifolds Bullet holds into trigger and collision messages for components.
 * DispatchEvents first sorts all manifolds into overlaps (a trigger is involved) and touches, and
 * only then calls the hooks, so that game code cannot disturb the manifold list while it is being
 * read. The inside list carries the overlapping pairs from one call to the next, which is how a
 * new entry is told from a lasting one.
 */
#include <algorithm>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "host/core/scene_object.h"
#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/bullet/collision_owner.h"
#include "host/physics/bullet/world_impl.h"
#include "host/physics/collider.h"
#include "host/physics/collision.h"
#include "host/physics/rigidbody.h"

namespace host {
namespace {

// Bodies closer than this count as touching (resting contacts hover around zero).
constexpr float kTouchDistance = 0.01f;

// The pair of trigger and body decides whether an overlap is new; the collider is only what the
// hook receives.
struct Entry {
  PhysicsWorld::Impl::Inside pair;
  Ref<Collider> other;
};

// One touching pair of collision objects with the contact as each side sees it.
struct Touch {
  // The two object pointers serve to match manifolds while collecting; the receivers are held by
  // Ref because hooks run in between.
  const btCollisionObject* a;
  const btCollisionObject* b;
  Collision forA;
  Collision forB;
  Ref<SceneObject> receiverA;
  Ref<SceneObject> receiverB;
};

// The body's object comes first, so contacts of its various colliders are reported to one object.
SceneObject* ObjectOf(const bullet::CollisionOwner& owner) {
  if (owner.body) return &owner.body->gameObject();
  return owner.collider ? &owner.collider->gameObject() : nullptr;
}

Vec3 PointVelocity(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* body = btRigidBody::upcast(object);
  if (!body) return math::kZero;
  return bullet::ToVec3(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
}

// Calls `hook` on every component of an active object (disabled ones too: contact and trigger
// messages are not frame updates). Components added by a hook wait for the next report.
template <class Hook>
void Notify(SceneObject* object, Hook hook) {
  if (!object || object->destroyPending() || !object->activeInHierarchy()) return;
  const size_t count = object->components().size();
  // The live size is checked as well, since a hook may remove components and shorten the list.
  for (size_t i = 0; i < count && i < object->components().size(); ++i) hook(*object->components()[i]);
}

bool Penetrating(const btPersistentManifold& m, int& point) {
  for (int i = 0; i < m.getNumContacts(); ++i) {
    // Bullet also keeps contact points that are still slightly apart; these do not count as an
    // overlap.
    if (m.getContactPoint(i).getDistance() <= 0.0f) {
      point = i;
      return true;
    }
  }
  return false;
}

void CollectOverlap(const btPersistentManifold& m, const bullet::CollisionOwner& a, const bullet::CollisionOwner& b,
                    std::vector<Entry>& found) {
  int index = 0;
  if (!Penetrating(m, index)) return;
  const bool triggerIsA = a.trigger;
  const bullet::CollisionOwner& trigger = triggerIsA ? a : b;
  const bullet::CollisionOwner& other = triggerIsA ? b : a;
  // A collider without a body does not set off triggers.
  if (!other.body) return;
  const btManifoldPoint& p = m.getContactPoint(index);
  // m_index0 belongs to the manifold's first object and m_index1 to its second, so the other
  // side's index is the one opposite the trigger.
  Entry entry{{Ref<Collider>(trigger.collider), Ref<Rigidbody>(other.body)},
              Ref<Collider>(other.ColliderAt(triggerIsA ? p.m_index1 : p.m_index0))};
  // A body may meet the trigger in several manifolds; the first one found supplies the collider
  // that is reported.
  const bool known = std::any_of(found.begin(), found.end(), [&](const Entry& e) { return e.pair == entry.pair; });
  if (!known) found.push_back(entry);
}

// Fills in the other side's details at the first contact only, then returns the collision so that
// the caller can append the contact.
Collision& Begin(Collision& c, const bullet::CollisionOwner& other, Collider* otherCollider) {
  if (!c.collider) {
    c.collider = otherCollider;
    c.rigidbody = other.body;
    c.otherObject = ObjectOf(other);
  }
  return c;
}

void CollectTouch(const btPersistentManifold& m, const bullet::CollisionOwner& a, const bullet::CollisionOwner& b,
                  std::vector<Touch>& touches) {
  Touch* touch = nullptr;
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    if (p.getDistance() > kTouchDistance) continue;
    // Looked up only once a contact is close enough, so a manifold with none leaves no empty touch
    // behind. Manifolds of the same ordered pair share one entry.
    if (!touch) {
      auto it = std::find_if(touches.begin(), touches.end(),
                             [&](const Touch& t) { return t.a == m.getBody0() && t.b == m.getBody1(); });
      if (it == touches.end()) {
        touches.push_back({m.getBody0(), m.getBody1(), {}, {}, ObjectOf(a), ObjectOf(b)});
        it = touches.end() - 1;
        // Measured at the first accepted contact and kept for the whole touch. If A falls at 5
        // onto a resting B, A sees -5 along y and B sees +5.
        it->forA.relativeVelocity = PointVelocity(m.getBody0(), p.getPositionWorldOnA()) -
                                    PointVelocity(m.getBody1(), p.getPositionWorldOnA());
        it->forB.relativeVelocity = -it->forA.relativeVelocity;
      }
      // Stays valid for the rest of this call, because the vector grows only before the pointer is
      // set.
      touch = &*it;
    }
    Collider* colliderA = a.ColliderAt(p.m_index0);
    Collider* colliderB = b.ColliderAt(p.m_index1);
    // Bullet's normal points from B towards A, so A gets it unchanged and B gets it negated.
    const Vec3 normal = bullet::ToVec3(p.m_normalWorldOnB);
    Begin(touch->forA, b, colliderB)
        .contacts.push_back({bullet::ToVec3(p.getPositionWorldOnA()), normal, p.getDistance(), colliderA, colliderB});
    Begin(touch->forB, a, colliderA)
        .contacts.push_back({bullet::ToVec3(p.getPositionWorldOnB()), -normal, p.getDistance(), colliderB, colliderA});
  }
}

}  // namespace

void PhysicsWorld::Impl::DispatchEvents() {
  std::vector<Entry> overlaps;
  std::vector<Touch> touches;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // A manifold can exist for objects whose bounds merely overlap, without any contact points.
    if (m.getNumContacts() == 0) continue;
    const bullet::CollisionOwner* a = bullet::OwnerOf(m.getBody0());
    const bullet::CollisionOwner* b = bullet::OwnerOf(m.getBody1());
    if (!a || !b) continue;
    if (a->trigger || b->trigger) {
      CollectOverlap(m, *a, *b, overlaps);
    } else {
      CollectTouch(m, *a, *b, touches);
    }
  }

  // A body enters a trigger when it overlaps it now and did not after the last step.
  std::vector<Inside> now;
  std::vector<Entry> entered;
  for (const Entry& e : overlaps) {
    now.push_back(e.pair);
    if (std::find(inside.begin(), inside.end(), e.pair) == inside.end()) entered.push_back(e);
  }
  // Replaced before the hooks run. A pair present in steps 1 and 2, gone in 3 and back in 4 is
  // reported in steps 1 and 4.
  inside = std::move(now);

  for (const Entry& e : entered) {
    Collider* trigger = e.pair.trigger.Get();
    Collider* other = e.other.Get();
    // An earlier hook may have destroyed either collider, so both references are resolved again
    // just before use.
    if (!trigger || !other) continue;
    Notify(&trigger->gameObject(), [&](Component& c) { c.OnTriggerEnter(*other); });
  }
  // Sent on each call for as long as the touch lasts, to both sides, each with its own view of the
  // contacts.
  for (Touch& t : touches) {
    Notify(t.receiverA.Get(), [&](Component& c) { c.OnCollisionStay(t.forA); });
    Notify(t.receiverB.Get(), [&](Component& c) { c.OnCollisionStay(t.forB); });
  }
}

}  // namespace host
