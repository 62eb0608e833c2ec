/*
 * Defined here because the header only forward-declares SceneObject.
 */
#include "host/physics/collision.h"

#include "host/core/scene_object.h"

namespace host {

Transform& Collision::transform() const { return otherObject->transform(); }

}  // namespace host
