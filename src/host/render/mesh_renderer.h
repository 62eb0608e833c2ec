#pragma once
// Draws a mesh at its object's transform. Submesh i is drawn with materials[i] (the last
// material serves any further submeshes). Materials are shared: changing one changes every
// renderer that uses it, which is how the paint shop repaints a vehicle.

#include <vector>

#include "host/core/component.h"
#include "host/render/material.h"
#include "host/render/material_names.h"
#include "host/render/mesh.h"

namespace host {

class MeshRenderer final : public Component {
  DL_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr shape, Material* look) : mesh(std::move(shape)) { SetSharedMaterial(look); }

  MeshPtr mesh;
  std::vector<Ref<Material>> materials;
  // Drawn instead of `mesh` when farther than `farDistance` from the camera: the same shape with
  // fewer faces and the same submeshes. Only what is drawn changes; culling uses `mesh`.
  MeshPtr farMesh;
  float farDistance = 0.0f;
  // Between the two, when farther than `midDistance` but not past `farDistance` (or with no far
  // mesh): a shape finer than the far one and coarser than `mesh`, the same submeshes again.
  MeshPtr midMesh;
  float midDistance = 0.0f;

  // What to draw seen from `distance` metres away.
  const Mesh& DetailAt(float distance) const;

  // The first material; setting it replaces entry 0 and keeps the others.
  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);
  Material* material() const { return sharedMaterial(); }
  void SetMaterial(Material* m) { SetSharedMaterial(m); }
  void SetMaterials(const std::vector<Material*>& list);

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("material", MaterialName{self.sharedMaterial()});
    visit("materials", MaterialNames{self.materials});
    visit("mesh", self.mesh ? self.mesh->name() : std::string());
  }
};

}  // namespace host
