#include "host/render/terrain_render_cache.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/scene.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "host/render/terrain_mesh_builder.h"

namespace host {
namespace {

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
  for (int lod = 0; lod < kLodCount; ++lod) {
    MeshPtr mesh = BuildTerrainMesh(data, neighbors, steps[static_cast<size_t>(lod)], skirt);
    // Only drawn: the GL renderer keeps the uploaded copy, a rebuild makes a new mesh.
    mesh->MarkGpuOnly();
    e.lods[static_cast<size_t>(lod)] = std::move(mesh);
  }
  e.localBounds = e.lods[0]->bounds();
  e.revision = data.revision();
  e.built = true;
}

std::vector<TerrainTileDraw> TerrainRenderCache::Collect(const Scene& scene, const View& view) {
  std::vector<TerrainTileDraw> draws;
  for (const Terrain* terrain : scene.FindComponents<Terrain>()) {
    if (!terrain->enabled()) continue;
    const int layer = terrain->gameObject().layer();
    if (!(view.camera->cullingMask & (1u << static_cast<unsigned>(layer & 31)))) continue;
    Entry& e = Refresh(*terrain);
    const Vec3 origin = terrain->transform().position();
    const Bounds world{e.localBounds.min + origin, e.localBounds.max + origin};
    if (!view.frustum.Intersects(world)) continue;
    if (view.CullingDistance(world) > view.camera->CullDistance(layer)) continue;
    TerrainTileDraw d;
    d.terrain = terrain;
    d.distance = glm::length(glm::clamp(view.position, world.min, world.max) - view.position);
    const float width = terrain->terrainData().size().x;
    d.lod = kLodCount - 1;
    for (int lod = 0; lod < kLodCount - 1; ++lod) {
      if (d.distance < lodDistances[static_cast<size_t>(lod)] * width) {
        d.lod = lod;
        break;
      }
    }
    d.mesh = e.lods[static_cast<size_t>(d.lod)].get();
    d.model = glm::translate(glm::mat4(1.0f), origin);
    d.basemap = d.distance > e.basemapDistance;
    draws.push_back(d);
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
