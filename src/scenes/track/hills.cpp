#include "scenes/track/hills.h"

#include "host/math/noise.h"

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

float HillHeight(const std::vector<Layer>& layers, float base, host::Vec2 point) {
  float height = base;
  for (const Layer& layer : layers) {
    const host::Vec2 p = point * layer.frequency + layer.offset;
    height += layer.amplitude * (2.0f * host::math::PerlinNoise(p.x, p.y) - 1.0f);
  }
  return height;
}

}  // namespace

HeightGrid GenerateHills(const TerrainConfig& terrain) {
  const int samples = terrain.tiles * (terrain.resolution - 1) + 1;
  const float spacing = terrain.tileSize / static_cast<float>(terrain.resolution - 1);
  HeightGrid grid(samples, spacing, terrain.origin);
  const std::vector<Layer> layers = PickLayers(terrain);
  for (int iz = 0; iz < samples; ++iz) {
    for (int ix = 0; ix < samples; ++ix) grid.At(ix, iz) = HillHeight(layers, terrain.baseHeight, grid.PointOf(ix, iz));
  }
  return grid;
}

}  // namespace scenes
