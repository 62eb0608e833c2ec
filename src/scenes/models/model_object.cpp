#include "scenes/models/model_object.h"

#include <utility>

#include "host/render/mesh_renderer.h"

namespace scenes {

host::SceneObject& MeshObject(host::Scene& scene, host::Transform& parent, std::string name, host::MeshPtr mesh,
                              host::Material& material, const host::Vec3& localPosition,
                              const host::Quat& localRotation) {
  host::SceneObject& object = Pivot(scene, parent, std::move(name), localPosition, localRotation);
  object.AddComponent<host::MeshRenderer>(std::move(mesh), &material);
  return object;
}

void Draw(host::SceneObject& object, host::MeshPtr mesh, const std::vector<host::Material*>& looks) {
  // The renderer starts with the first look, then takes the whole list, so looks must not be
  // empty.
  object.AddComponent<host::MeshRenderer>(std::move(mesh), looks.front()).SetMaterials(looks);
}

void Draw(host::SceneObject& object, const PartMeshes& meshes, const std::vector<host::Material*>& looks) {
  auto& renderer = object.AddComponent<host::MeshRenderer>(meshes.near, looks.front());
  renderer.SetMaterials(looks);
  renderer.farMesh = meshes.far;
  renderer.farDistance = kFarPartDistance;
}

host::SceneObject& Pivot(host::Scene& scene, host::Transform& parent, std::string name, const host::Vec3& localPosition,
                         const host::Quat& localRotation) {
  host::SceneObject& object = scene.CreateObject(std::move(name), &parent);
  object.transform().SetLocalPosition(localPosition);
  object.transform().SetLocalRotation(localRotation);
  return object;
}

}  // namespace scenes
