#include "host/render/terrain_render_cache.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/scene.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "host/render/terrain_mesh_builder.h"

namespace host {
namespace {

// Slot in the high half, generation in the low half: slot 3, generation 2 gives 0x300000002. A new
// generation in a reused slot therefore gets its own entry.
uint64_t KeyOf(const Terrain& t) { return (static_cast<uint64_t>(t.slotIndex()) << 32) | t.generation(); }

const TerrainData* DataOf(const Ref<const Terrain>& t) { return t ? &t->terrainData() : nullptr; }

}  // namespace

TerrainRenderCache::Entry& TerrainRenderCache::Refresh(const Terrain& terrain) {
  Entry& e = entries_[KeyOf(terrain)];
  const bool flushed = !e.built || e.flushCount != terrain.flushCount();
  if (flushed) {
    e.terrain = &terrain;
    e.flushCount = terrain.flushCount();
    e.basemapDistance = terrain.basemapDistance;
    // Neighbours count once the scene has flushed them in.
    if (terrain.flushCount() > 0) {
      e.neighbors = {terrain.leftNeighbor(), terrain.topNeighbor(), terrain.rightNeighbor(), terrain.bottomNeighbor()};
    }
  }
  // A height change alone rebuilds with the neighbours remembered from the last flush.
  if (flushed || e.revision != terrain.terrainData().revision()) Build(e, terrain);
  return e;
}

void TerrainRenderCache::Build(Entry& e, const Terrain& terrain) {
  const TerrainData& data = terrain.terrainData();
  const TerrainNeighbors neighbors{DataOf(e.neighbors[0]), DataOf(e.neighbors[1]), DataOf(e.neighbors[2]),
                                   DataOf(e.neighbors[3])};
  // Deep enough to cover the largest height step a coarser neighbour can leave open.
  const float skirt = std::max(1.0f, data.size().y * 0.05f);
  const auto steps = TerrainLodSteps(data.heightmapResolution());
  e.patches.clear();
  for (const TerrainSampleRange& range : TerrainPatches(data.heightmapResolution(), patchesPerSide, steps.back())) {
    Entry::Patch& patch = e.patches.emplace_back();
    for (int lod = 0; lod < kLodCount; ++lod) {
      MeshPtr mesh = BuildTerrainMesh(data, neighbors, steps[static_cast<size_t>(lod)], skirt, range);
      // Only drawn: the GL renderer keeps the uploaded copy, a rebuild makes a new mesh.
      mesh->MarkGpuOnly();
      patch.lods[static_cast<size_t>(lod)] = std::move(mesh);
    }
    patch.localBounds = patch.lods[0]->bounds();
  }
  e.localBounds = e.patches.front().localBounds;
  for (const Entry::Patch& patch : e.patches) {
    e.localBounds = {glm::min(e.localBounds.min, patch.localBounds.min), glm::max(e.localBounds.max, patch.localBounds.max)};
  }
  e.revision = data.revision();
  e.built = true;
}

int TerrainRenderCache::LodAt(float distance, float tileWidth) const {
  for (int lod = 0; lod < kLodCount - 1; ++lod) {
    if (distance < lodDistances[static_cast<size_t>(lod)] * tileWidth) return lod;
  }
  return kLodCount - 1;
}

std::vector<TerrainTileDraw> TerrainRenderCache::Collect(const Scene& scene, const View& view) {
  std::vector<TerrainTileDraw> draws;
  for (const Terrain* terrain : scene.FindComponents<Terrain>()) {
    if (!terrain->enabled()) continue;
    const int layer = terrain->gameObject().layer();
    if (!view.camera->DrawsLayer(layer)) continue;
    Entry& e = Refresh(*terrain);
    const Vec3 origin = terrain->transform().position();
    const Bounds world{e.localBounds.min + origin, e.localBounds.max + origin};
    if (!view.frustum.Intersects(world)) continue;
    if (view.CullingDistance(world) > view.camera->CullDistance(layer)) continue;
    const float width = terrain->terrainData().size().x;
    const bool basemap = view.DistanceTo(world) > e.basemapDistance;
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), origin);
    for (const Entry::Patch& patch : e.patches) {
      const Bounds patchWorld{patch.localBounds.min + origin, patch.localBounds.max + origin};
      if (!view.frustum.Intersects(patchWorld)) continue;
      TerrainTileDraw d;
      d.terrain = terrain;
      d.distance = view.DistanceTo(patchWorld);
      d.lod = LodAt(d.distance, width);
      d.mesh = patch.lods[static_cast<size_t>(d.lod)].get();
      d.model = model;
      d.basemap = basemap;
      draws.push_back(d);
    }
  }
  std::sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return draws;
}

void TerrainRenderCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.terrain) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace host
