/*
 * Manages a renderer's material list and reports it with the mesh name. Entry 0 doubles as the
 * single shared material.
 */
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

void MeshRenderer::Describe(FieldSink& out) const {
  const Material* first = sharedMaterial();
  out.Key("material");
  if (first) {
    out.String(first->name);
  } else {
    out.Null();
  }
  out.Key("materials");
  out.BeginArray();
  for (const auto& m : materials) {
    // An empty slot is written as null so that positions still match submesh numbers.
    if (m) {
      out.String(m->name);
    } else {
      out.Null();
    }
  }
  out.EndArray();
  out.Field("mesh", mesh ? mesh->name() : std::string());
}

}  // namespace host
