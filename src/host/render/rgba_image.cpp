/*
 * Checks that the dimensions and byte count agree before stb encodes the pixels, so the encoder
 * does not read past the buffer.
 */
#include "host/render/rgba_image.h"

#include <stb/stb_image_write.h>

#include <system_error>

#include "host/core/log.h"

namespace host {

bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    LogError("screenshot " + path.string() + ": no picture to write");
    return false;
  }
  std::error_code ec;
  // The error code keeps folder creation from throwing; a missing folder then shows up as a failed
  // write.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const int ok = stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
  if (!ok) LogError("screenshot " + path.string() + ": cannot write the file");
  return ok != 0;
}

}  // namespace host
