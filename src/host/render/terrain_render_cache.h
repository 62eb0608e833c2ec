#pragma once
// Render meshes of the scene's terrain tiles, built on first sight and rebuilt when a tile is
// flushed (its neighbours and base-map distance are read again then) or its heights change.
// Each camera gets the tiles inside its view, each at the level of detail its distance calls
// for, flagged for the flat base-map look beyond the tile's base-map distance.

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

struct TerrainTileDraw {
  const Terrain* terrain = nullptr;
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  int lod = 0;            ///< 0 the finest
  bool basemap = false;   ///< beyond the base-map distance: flat colour, no detail texture
  float distance = 0.0f;  ///< metres from the camera to the nearest point of the tile
};

class TerrainRenderCache {
 public:
  static constexpr int kLodCount = 3;

  // Visible tiles, nearest first.
  std::vector<TerrainTileDraw> Collect(const Scene& scene, const View& view);
  void EndFrame();  ///< forgets tiles that were destroyed

  // Tiles nearer than lodDistances[i] * tile width use level i; farther ones the coarsest.
  std::array<float, kLodCount - 1> lodDistances{0.75f, 2.0f};

 private:
  struct Entry {
    Ref<const Terrain> terrain;
    uint64_t flushCount = 0;
    uint64_t revision = 0;
    bool built = false;
    float basemapDistance = 0.0f;
    std::array<Ref<const Terrain>, 4> neighbors;  // as of the last flush
    std::array<MeshPtr, kLodCount> lods;
    Bounds localBounds;
  };
  Entry& Refresh(const Terrain& terrain);
  void Build(Entry& entry, const Terrain& terrain);

  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace host
