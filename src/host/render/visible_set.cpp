#include "host/render/visible_set.h"

#include <algorithm>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "host/core/scene.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"

namespace host {
namespace {

struct BatchKey {
  uint64_t mesh;
  uint32_t submesh;
  const Material* material;
  bool operator==(const BatchKey&) const = default;
};
struct BatchKeyHash {
  size_t operator()(const BatchKey& k) const {
    return std::hash<uint64_t>()(k.mesh * 31 + k.submesh) ^ std::hash<const void*>()(k.material);
  }
};

bool LayerVisible(const View& view, int layer, const Bounds& box) {
  if (!view.camera->DrawsLayer(layer)) return false;
  if (!view.frustum.Intersects(box)) return false;
  return view.CullingDistance(box) <= view.camera->CullDistance(layer);
}

void AddRenderer(const MeshRenderer& r, const View& view, VisibleSet& out,
                 std::unordered_map<BatchKey, size_t, BatchKeyHash>& batchIndex) {
  const glm::mat4 model = WorldMatrix(r.transform());
  const Bounds box = TransformBounds(r.mesh->bounds(), model);
  if (!LayerVisible(view, r.gameObject().layer(), box)) return;
  out.renderers.push_back(&r);
  const float depth = glm::dot(box.center() - view.position, view.forward);
  const Mesh& mesh = r.DetailAt(view.CullingDistance(box));
  for (uint32_t s = 0; s < mesh.submeshCount(); ++s) {
    const size_t materialIndex = std::min<size_t>(s, r.materials.size() - 1);
    const Material* material = r.materials[materialIndex].Get();
    if (!material) continue;
    out.triangles += mesh.submesh(s).triangleCount();
    if (material->transparent()) {
      out.transparent.push_back({&mesh, s, material, model, depth});
      continue;
    }
    const BatchKey key{mesh.id(), s, material};
    auto [it, inserted] = batchIndex.try_emplace(key, out.opaque.size());
    if (inserted) out.opaque.push_back({&mesh, s, material, {}, depth});
    DrawBatch& batch = out.opaque[it->second];
    batch.models.push_back(model);
    batch.nearestDepth = std::min(batch.nearestDepth, depth);
  }
}

}  // namespace

VisibleSet CollectVisible(const Scene& scene, const View& view) {
  VisibleSet out;
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex;
  for (const MeshRenderer* r : scene.FindComponents<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || r->mesh->triangleCount() == 0 || r->materials.empty()) continue;
    AddRenderer(*r, view, out, batchIndex);
  }
  std::sort(out.opaque.begin(), out.opaque.end(),
            [](const DrawBatch& a, const DrawBatch& b) { return a.nearestDepth < b.nearestDepth; });
  std::sort(out.transparent.begin(), out.transparent.end(),
            [](const TransparentDraw& a, const TransparentDraw& b) { return a.depth > b.depth; });
  for (const ParticleSystem* p : scene.FindComponents<ParticleSystem>()) {
    if (p->enabled() && p->particleCount() > 0 && view.camera->DrawsLayer(p->gameObject().layer())) {
      out.particleSystems.push_back(p);
    }
  }
  return out;
}

}  // namespace host
