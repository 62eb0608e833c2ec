/*
 * Gives ColliderNative's defaulted constructor and destructor one out-of-line definition.
 */
#include "host/physics/bullet/collider_native.h"

namespace host::bullet {

ColliderNative::ColliderNative() = default;
ColliderNative::~ColliderNative() = default;

}  // namespace host::bullet
