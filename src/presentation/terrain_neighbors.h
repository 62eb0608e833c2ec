#pragma once
// Sits on the common parent of the level's terrain tiles. At scene start it tells each tile which
// tiles adjoin it, so their edges join without seams, and how far away each tile switches to its
// cheap base-map look. It does nothing afterwards.
//
// The tiles are the direct children that carry a Terrain, in child order, laid out as a square
// grid row by row: row 0 is the +z side, rows run towards -z; column 0 is the -x side.

#include <cstdint>

#include "host/core/component.h"

namespace host {
class Terrain;
}

namespace presentation {

class TerrainNeighbors : public host::Component {
  DL_COMPONENT(TerrainNeighbors)

 public:
  bool setMapDistance = true;  ///< whether the child tiles get their base-map distance set
  int32_t terrainNo = 0;       ///< child tiles, counted at scene start on top of this value

  void Start() override;

  // Links the first n x n child tiles (n = whole part of the square root of terrainNo) to their
  // grid neighbours and flushes them.
  void SetTerrainNeighbors();

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("setMapDistance", self.setMapDistance);
    visit("terrainNo", self.terrainNo);
  }

 private:
  static void SetBaseMapDistance(host::Terrain& tile);
};

}  // namespace presentation
