/*
 * Queues requested pictures in one process-wide state and serves them from finished frames.
 * Requests only append; TakeDue later walks the queue, writes the shots whose time has come and
 * removes them. A shot leaves the queue even when reading or writing fails, which releases a
 * script waiting on Pending.
 */
#include "host/render/screenshots.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/render/rgba_image.h"
#include "host/render/renderer.h"

namespace host {
namespace {

struct PendingShot {
  std::filesystem::path file;
  double at = 0.0;  // unscaled seconds; 0 means the next frame
};

struct State {
  std::vector<PendingShot> pending;
  size_t written = 0;
  bool available = false;
};

State& state() {
  static State instance;
  return instance;
}

// Frames are whole steps of unscaled time; "at 20 s" is the frame whose time reaches 20 s,
// with half a 60 Hz frame of tolerance against rounding.
constexpr double kTolerance = 0.5 / 60.0;

}  // namespace

void Screenshots::Request(const std::filesystem::path& file) { state().pending.push_back({file, 0.0}); }

void Screenshots::RequestAt(const std::filesystem::path& file, double unscaledSeconds) {
  state().pending.push_back({file, unscaledSeconds});
}

void Screenshots::TakeDue(Renderer& renderer, double unscaledNow) {
  auto& pending = state().pending;
  if (pending.empty()) return;
  RgbaImage image;
  bool read = false;
  for (auto it = pending.begin(); it != pending.end();) {
    // For a shot at 20 s, a frame at 19.995 s takes it, while one at 19.983 s leaves it queued.
    if (it->at > unscaledNow + kTolerance) {
      ++it;
      continue;
    }
    // Reading waits until a shot is due, and one successful read serves the other shots due in
    // this frame.
    if (!read) read = renderer.ReadPixels(image);
    if (read && WritePng(it->file, image)) {
      ++state().written;
      LogInfo("screenshot written: " + it->file.string());
    }
    it = pending.erase(it);
  }
}

bool Screenshots::Pending(const std::filesystem::path& file) {
  const auto& pending = state().pending;
  return std::any_of(pending.begin(), pending.end(), [&](const PendingShot& r) { return r.file == file; });
}

size_t Screenshots::written() { return state().written; }
bool Screenshots::CaptureAvailable() { return state().available; }
void Screenshots::SetCaptureAvailable(bool available) { state().available = available; }
// This also clears the capture flag, so SetCaptureAvailable must be called again afterwards.
void Screenshots::Reset() { state() = {}; }

}  // namespace host
