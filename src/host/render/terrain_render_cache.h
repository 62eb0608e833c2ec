#pragma once
// Render meshes of the scene's terrain tiles, built on first sight and rebuilt when a tile is
// flushed (its neighbours and base-map distance are read again then) or its heights change.
// Each tile is drawn in patches: each camera gets the patches inside its view, each at the level
// of detail its own distance calls for, so the far side of a tile the camera stands on is not
// drawn as finely as the ground under the camera. The flat base-map look beyond the tile's
// base-map distance goes by the whole tile's distance, so a tile has one look.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "host/core/object.h"
#include "host/render/mesh.h"
#include "host/render/view.h"

namespace host {

class Scene;
class Terrain;

// One patch of a tile to draw.
struct TerrainTileDraw {
  const Terrain* terrain = nullptr;
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  int lod = 0;            ///< 0 the finest
  bool basemap = false;   ///< beyond the base-map distance: flat colour, no detail texture
  float distance = 0.0f;  ///< metres from the camera to the nearest point of the patch
};

class TerrainRenderCache {
 public:
  static constexpr int kLodCount = 3;

  // Visible patches, nearest first.
  std::vector<TerrainTileDraw> Collect(const Scene& scene, const View& view);
  void EndFrame();  ///< forgets tiles that were destroyed

  // Patches nearer than lodDistances[i] * tile width use level i; farther ones the coarsest.
  std::array<float, kLodCount - 1> lodDistances{1.0f, 2.0f};
  // Patches per tile side. More cut the far ground's triangles finer by distance, but each is a
  // draw of its own. Read when a tile's meshes are built.
  int patchesPerSide = 2;

 private:
  struct Entry {
    Ref<const Terrain> terrain;
    uint64_t flushCount = 0;
    uint64_t revision = 0;
    bool built = false;
    float basemapDistance = 0.0f;
    std::array<Ref<const Terrain>, 4> neighbors;  // as of the last flush
    struct Patch {
      std::array<MeshPtr, kLodCount> lods;
      Bounds localBounds;
    };
    std::vector<Patch> patches;
    Bounds localBounds;  ///< of the whole tile
  };
  int LodAt(float distance, float tileWidth) const;
  Entry& Refresh(const Terrain& terrain);
  void Build(Entry& entry, const Terrain& terrain);

  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace host
