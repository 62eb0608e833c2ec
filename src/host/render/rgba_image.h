#pragma once
// A picture in memory: 8-bit RGBA, top row first (as PNG files store it).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  ///< width * height * 4 bytes

  // The pixel at (x, y) counted from the top-left corner.
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes the image as a PNG, creating missing folders; false (and a log line) on failure.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace host
