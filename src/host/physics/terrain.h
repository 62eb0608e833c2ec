#pragma once
// One square tile of terrain: its height data, its place in the grid of tiles (neighbours) and
// the settings the renderer reads. The tile's transform position is its base corner: x and z of
// the corner with the smallest coordinates, y of height 0. Tiles are never rotated or scaled.
// The collision shape is a separate TerrainCollider on the same object.

#include <cstdint>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/physics/terrain_data.h"

namespace host {

class Terrain final : public Component {
  DL_COMPONENT(Terrain)
 public:
  TerrainData& terrainData() { return data_; }
  const TerrainData& terrainData() const { return data_; }

  // Surface height under a world position, in metres above the tile's base (positions off the
  // tile read the nearest edge).
  float SampleHeight(const Vec3& worldPosition) const;
  float GetHeight(int ix, int iz) const { return data_.GetHeight(ix, iz); }
  Vec3 GetPosition() const;  ///< the base corner in world space

  float basemapDistance = 1000.0f;  ///< metres beyond which the cheap base-map material is drawn

  // Neighbouring tiles on the -x, +z, +x and -z sides (each may be none).
  void SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom);
  Terrain* leftNeighbor() const { return left_.Get(); }
  Terrain* topNeighbor() const { return top_.Get(); }
  Terrain* rightNeighbor() const { return right_.Get(); }
  Terrain* bottomNeighbor() const { return bottom_.Get(); }

  // Asks the renderer to apply changed settings (neighbours, base-map distance, heights).
  void Flush() { ++flushCount_; }
  uint64_t flushCount() const { return flushCount_; }

  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("size", self.data_.size());
    visit("heightmapResolution", self.data_.heightmapResolution());
    visit("basemapDistance", self.basemapDistance);
    visit("leftNeighbor", self.left_);
    visit("topNeighbor", self.top_);
    visit("rightNeighbor", self.right_);
    visit("bottomNeighbor", self.bottom_);
    visit("flushCount", self.flushCount_);
  }

 private:
  TerrainData data_;
  Ref<Terrain> left_, top_, right_, bottom_;
  uint64_t flushCount_ = 0;
};

}  // namespace host
