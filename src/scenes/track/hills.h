#pragma once
// The natural ground of the level: rolling hills from layered Perlin noise.

#include "scenes/track/height_grid.h"
#include "scenes/track/track_config.h"

namespace scenes {

// Heights for every sample of the whole world grid (tiles x (resolution - 1) + 1 per side).
HeightGrid GenerateHills(const TerrainConfig& terrain);

}  // namespace scenes
