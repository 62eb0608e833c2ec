#include "scenes/track/hills.h"

#include "host/math/noise.h"
#include "host/math/noise_lattice.h"

namespace scenes {

namespace {

// Each layer reads the noise at its own far-away spot, so the seed decides the hills and the
// layers do not line up with each other.
struct Layer {
  float frequency;
  float amplitude;
  host::Vec2 offset;
};

std::vector<Layer> PickLayers(const TerrainConfig& terrain) {
  host::math::Random random(terrain.seed);
  std::vector<Layer> layers;
  for (const NoiseOctave& octave : terrain.octaves) {
    const host::Vec2 offset{random.Range(0.0f, 200.0f), random.Range(0.0f, 200.0f)};
    layers.push_back({1.0f / octave.wavelength, octave.amplitude, offset});
  }
  return layers;
}

// One layer's noise coordinates along one axis of the grid: sample k sits at
// origin + k * spacing, read at that times the layer's frequency plus its offset.
std::vector<float> LayerCoordinates(int samples, float origin, float spacing, float frequency, float offset) {
  std::vector<float> coordinates(static_cast<size_t>(samples));
  for (int k = 0; k < samples; ++k) coordinates[static_cast<size_t>(k)] = (origin + static_cast<float>(k) * spacing) * frequency + offset;
  return coordinates;
}

}  // namespace

HeightGrid GenerateHills(const TerrainConfig& terrain) {
  const int samples = terrain.tiles * (terrain.resolution - 1) + 1;
  const float spacing = terrain.tileSize / static_cast<float>(terrain.resolution - 1);
  HeightGrid grid(samples, spacing, terrain.origin);
  for (int iz = 0; iz < samples; ++iz) {
    for (int ix = 0; ix < samples; ++ix) grid.At(ix, iz) = terrain.baseHeight;
  }
  // Layer by layer over the whole grid, each point adding its layers broadest first: the same
  // sums in the same order as point by point, with the noise read a lattice at a time.
  for (const Layer& layer : PickLayers(terrain)) {
    const std::vector<float> xs =
        LayerCoordinates(samples, terrain.origin.x, spacing, layer.frequency, layer.offset.x);
    const std::vector<float> zs =
        LayerCoordinates(samples, terrain.origin.y, spacing, layer.frequency, layer.offset.y);
    const std::vector<float> noise = host::math::PerlinNoiseLattice(xs, zs);
    size_t k = 0;
    for (int iz = 0; iz < samples; ++iz) {
      for (int ix = 0; ix < samples; ++ix) grid.At(ix, iz) += layer.amplitude * (2.0f * noise[k++] - 1.0f);
    }
  }
  return grid;
}

}  // namespace scenes
