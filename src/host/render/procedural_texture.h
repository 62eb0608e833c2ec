#pragma once
// Small generated textures that give materials some surface: a checker (finish lines, flags),
// noise (dirt, grass, bark) and stripes (fences, road markings). They are grey-scale patterns
// multiplied by the material's colour, tiled `textureScale` times per texture coordinate unit.

#include <cstdint>
#include <vector>

namespace host {

enum class ProceduralTexture { None, Checker, Noise, Stripes };

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> luminance;  ///< width * height bytes, row 0 at v = 0
  float Mean() const;              ///< average brightness 0..1, for the base-map colour
};

// Builds the pattern at the given square size (a power of two, so it tiles and mipmaps).
TextureImage GenerateTexture(ProceduralTexture kind, int size = 256);

}  // namespace host
