#pragma once
// The quad bike with its rider, made from primitives once for every scene that shows one: the
// level's six vehicles and the showroom's two. The model carries no physics; the level adds the
// body, wheels and drivers around it. Measurements are in quad_bike_layout.h.
//
// Hierarchy under the model's root:
//   Frame                               frame, seat and lamps: what never moves against the bike
//   Body [, FrontFender, RearFender]    the painted parts (one object, or three when split)
//   WheelFL, WheelFR, WheelRL, WheelRR  the visible wheels, tyre and rim
//   SteeringHead -> Handlebar -> GripL, GripR
//   Rider                               torso, helmet, legs and the two IK arms (rider_model.h)
// Parts of several looks are one mesh with a submesh per look, so a bike is a few renderers.

#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "host/core/scene.h"
#include "scenes/models/rider_model.h"

namespace host {
class Material;
}

namespace scenes {

struct QuadBikeLook {
  host::Material* paint = nullptr;  ///< every painted part draws with this shared material
  bool splitPaintedParts = false;   ///< body and both fenders as three painted objects
  RiderLook rider;
};

struct QuadBikeModel {
  host::SceneObject* root = nullptr;                ///< the object the parts hang from
  std::vector<host::SceneObject*> paintedParts;     ///< their renderers take the paint
  std::array<host::SceneObject*, 4> wheels{};       ///< front left, front right, rear left, rear right
  host::SceneObject* steeringHead = nullptr;        ///< fixed on the bike; the handlebar's parent
  host::SceneObject* handlebar = nullptr;           ///< turns about the steering head's up axis
  host::SceneObject* leftGrip = nullptr;
  host::SceneObject* rightGrip = nullptr;
  RiderModel rider;
};

// Builds the model as `name` under `parent` (a scene root when null), at the parent's origin.
QuadBikeModel BuildQuadBike(host::Scene& scene, host::Transform* parent, const QuadBikeLook& look,
                            const char* name = "QuadBike");

// Builds the model's parts straight onto an existing object (a vehicle's body), its ground origin
// at `origin` in that object's frame. One level less between the body and every part: the rider's
// arms and the wheels are posed every frame, and each level costs in every pose.
QuadBikeModel BuildQuadBikeOn(host::Scene& scene, host::SceneObject& root, const QuadBikeLook& look,
                              const host::Vec3& origin);

}  // namespace scenes
