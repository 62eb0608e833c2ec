#pragma once
// Pending screenshots. Scripts and the --screenshot option ask for pictures here; a backend
// that draws pictures takes the due ones right after rendering a frame and writes them as PNGs.
// Runs that draw nothing (headless) never take any; `CaptureAvailable()` tells requesters.

#include <filesystem>
#include <vector>

namespace host {

class Renderer;

class Screenshots {
 public:
  // The next rendered frame.
  static void Request(const std::filesystem::path& file);
  // The first frame at or after this much unscaled time.
  static void RequestAt(const std::filesystem::path& file, double unscaledSeconds);
  // Backend side: writes every due picture from the renderer's finished frame.
  static void TakeDue(Renderer& renderer, double unscaledNow);
  static bool Pending(const std::filesystem::path& file);
  static size_t written();  ///< pictures written since start

  static bool CaptureAvailable();
  static void SetCaptureAvailable(bool available);
  static void Reset();
};

}  // namespace host
