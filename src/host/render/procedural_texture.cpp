/*
 * Builds square grey-scale patterns by evaluating a brightness function at the centre of each
 * pixel. GenerateTexture walks the pixels, Pattern gives a brightness for u and v between 0 and 1,
 * and ToByte stores it as 0..255.
 */
#include "host/render/procedural_texture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/math/noise.h"

namespace host {
namespace {

// Clamps before the cast, since Pattern's noise sum can leave 0..1; adding 0.5 rounds to nearest,
// so 0.5 becomes 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Noise that tiles: a few octaves sampled on a torus-like wrap by blending four shifted copies.
float TilingNoise(float u, float v, float frequency) {
  const float x = u * frequency, y = v * frequency;
  const float a = math::PerlinNoise(x, y), b = math::PerlinNoise(x - frequency, y);
  const float c = math::PerlinNoise(x, y - frequency), d = math::PerlinNoise(x - frequency, y - frequency);
  // At u = 0 only a counts, sampled at x = 0; at u = 1 only b counts, sampled at frequency -
  // frequency = 0. Both edges therefore show the same noise and meet without a seam, and v works
  // alike.
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

float Pattern(ProceduralTexture kind, float u, float v) {
  switch (kind) {
    case ProceduralTexture::Checker:
      // Two by two fields: (0.25, 0.25) sums to 0 and is dark, (0.75, 0.25) sums to 1 and is
      // bright.
      return ((static_cast<int>(u * 2.0f) + static_cast<int>(v * 2.0f)) % 2) ? 1.0f : 0.15f;
    case ProceduralTexture::Stripes:
      // Four stripe pairs across u, each starting bright: 0 to 0.125 is bright, 0.125 to 0.25
      // darker.
      return std::fmod(u * 4.0f, 1.0f) < 0.5f ? 1.0f : 0.3f;
    case ProceduralTexture::Noise: {
      const float broad = TilingNoise(u, v, 4.0f), fine = TilingNoise(u, v, 16.0f), grit = TilingNoise(u, v, 64.0f);
      return 0.62f + 0.45f * (broad - 0.5f) + 0.3f * (fine - 0.5f) + 0.2f * (grit - 0.5f);
    }
    case ProceduralTexture::None:
      break;
  }
  return 1.0f;
}

}  // namespace

float TextureImage::Mean() const {
  // Without pixels the mean is 1, which leaves a colour multiplied by it unchanged.
  if (luminance.empty()) return 1.0f;
  const double sum = std::accumulate(luminance.begin(), luminance.end(), 0.0);
  return static_cast<float>(sum / (255.0 * static_cast<double>(luminance.size())));
}

TextureImage GenerateTexture(ProceduralTexture kind, int size) {
  TextureImage image;
  image.width = image.height = size;
  image.luminance.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / size, v = (static_cast<float>(y) + 0.5f) / size;
      image.luminance[static_cast<size_t>(y) * size + x] = ToByte(Pattern(kind, u, v));
    }
  }
  return image;
}

}  // namespace host
