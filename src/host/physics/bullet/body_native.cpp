/*
 * Constructs and destroys BodyNative where WheelAction's header is included, since unique_ptr
 * needs the complete type to delete it.
 */
#include "host/physics/bullet/body_native.h"

#include "host/physics/bullet/wheel_action.h"

namespace host::bullet {

BodyNative::BodyNative()
    : body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &empty, btVector3(0.1f, 0.1f, 0.1f))) {}

BodyNative::~BodyNative() = default;

}  // namespace host::bullet
