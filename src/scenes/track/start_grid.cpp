/*
 * Lays out the start slots relative to the centreline and the paddock stands relative to world
 * axes, using the same slot count for both.
 */
#include "scenes/track/start_grid.h"

namespace scenes {

float RearRowDistance(const StartGridConfig& grid) {
  // Rounds up so that an odd last slot gets its own row: 7 slots make 4 rows, the rear one 3
  // spacings behind the front.
  const int rows = (grid.slots + 1) / 2;
  return grid.frontDistance - grid.rowSpacing * static_cast<float>(rows - 1);
}

std::vector<RouteStation> PlacePaddock(const TerrainHeights& ground, const StartGridConfig& grid) {
  constexpr float kStandSpacing = 4.0f;  // metres between neighbouring bikes
  std::vector<RouteStation> stands;
  for (int k = 0; k < grid.slots; ++k) {
    // The heading is left at the station's default, +z.
    RouteStation stand;
    const float x = grid.paddock.x + kStandSpacing * static_cast<float>(k);
    stand.position = {x, ground.HeightAt(x, grid.paddock.y), grid.paddock.y};
    stands.push_back(stand);
  }
  return stands;
}

std::vector<RouteStation> PlaceStartGrid(const Centreline& line, const StartGridConfig& grid) {
  std::vector<RouteStation> slots;
  for (int k = 0; k < grid.slots; ++k) {
    // Integer division pairs the slots: 4 and 5 both land two rows back.
    const CentrelineSample centre = line.At(grid.frontDistance - grid.rowSpacing * static_cast<float>(k / 2));
    RouteStation slot;
    slot.distance = centre.distance;
    slot.lateral = (k % 2 == 0 ? -1.0f : 1.0f) * grid.columnOffset;
    // The road is flat across, so the slot shares the centreline's height.
    slot.position = centre.position + centre.right * slot.lateral;
    slot.forward = centre.forward;
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace scenes
