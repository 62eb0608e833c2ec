#pragma once
// A drawn part of a model: a child object with a mesh renderer.

#include <string>
#include <vector>

#include "host/core/scene.h"
#include "host/math/math.h"
#include "host/render/mesh.h"

namespace host {
class Material;
}

namespace scenes {

// A part's mesh close up and from far off: the same shape and submeshes with fewer faces.
struct PartMeshes {
  host::MeshPtr near;
  host::MeshPtr far;
};
// Beyond this the bikes and riders draw their far meshes. A bike there is some 40 pixels long on
// a 720-high screen, where the close-up meshes' round parts spend faces on edges under a pixel.
inline constexpr float kFarPartDistance = 30.0f;

host::SceneObject& MeshObject(host::Scene& scene, host::Transform& parent, std::string name, host::MeshPtr mesh,
                              host::Material& material, const host::Vec3& localPosition = host::math::kZero,
                              const host::Quat& localRotation = host::math::kIdentity);

// Gives an existing object (a pivot, a bone, a wheel) a renderer: submesh i draws with looks[i].
void Draw(host::SceneObject& object, host::MeshPtr mesh, const std::vector<host::Material*>& looks);
// The same with the far mesh drawn beyond kFarPartDistance.
void Draw(host::SceneObject& object, const PartMeshes& meshes, const std::vector<host::Material*>& looks);

// An empty child object: a pivot or a bone.
host::SceneObject& Pivot(host::Scene& scene, host::Transform& parent, std::string name,
                         const host::Vec3& localPosition = host::math::kZero,
                         const host::Quat& localRotation = host::math::kIdentity);

}  // namespace scenes
