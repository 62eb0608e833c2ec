#include "host/render/mesh_renderer.h"

namespace host {

// Null both for an empty list and for an entry whose material is gone.
Material* MeshRenderer::sharedMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }

void MeshRenderer::SetSharedMaterial(Material* m) {
  if (materials.empty()) {
    materials.emplace_back(m);
  } else {
    materials.front() = m;
  }
}

void MeshRenderer::SetMaterials(const std::vector<Material*>& list) {
  materials.assign(list.begin(), list.end());
}

const Mesh& MeshRenderer::DetailAt(float distance) const {
  if (farMesh && distance > farDistance) return *farMesh;
  if (midMesh && distance > midDistance) return *midMesh;
  return *mesh;
}

void MeshRenderer::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
