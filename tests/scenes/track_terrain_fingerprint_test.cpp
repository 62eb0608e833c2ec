// The shipped Level1 ground to the last bit. Races replay from these heights (the physics reads
// them as they are), so a faster way of generating or carving the ground must give exactly the
// same samples; a change that means to move the ground updates the fingerprint with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "level1_layout_suite.h"

namespace {

// FNV-1a over the bit patterns of every tile's heights, tile by tile.
uint64_t Fingerprint(const scenes::TerrainHeights& terrain) {
  uint64_t hash = 14695981039346656037ull;
  for (const scenes::TerrainTile& tile : terrain.tiles) {
    for (float h : tile.heights) {
      uint32_t bits = 0;
      std::memcpy(&bits, &h, sizeof bits);
      for (int byte = 0; byte < 4; ++byte) {
        hash ^= (bits >> (8 * byte)) & 0xffu;
        hash *= 1099511628211ull;
      }
    }
  }
  return hash;
}

class Level1GroundFingerprintTest : public scenes_test::Level1LayoutSuite {};

TEST_F(Level1GroundFingerprintTest, HillsAndCarvedRoadAreBitForBitTheShippedGround) {
  EXPECT_EQ(Fingerprint(Layout().terrain), 0xb7adcb20810b6500ull) << std::hex << Fingerprint(Layout().terrain);
}

}  // namespace
