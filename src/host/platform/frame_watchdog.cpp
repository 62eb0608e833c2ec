#include "host/platform/frame_watchdog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "host/core/log.h"

namespace host {
namespace {

// How often the thread looks: often enough to end a stalled run soon after the limit, rarely
// enough to cost nothing.
std::chrono::duration<double> PollInterval(double limit) { return std::chrono::duration<double>(std::clamp(limit / 4.0, 0.005, 0.25)); }

}  // namespace

double FrameWatchdog::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameWatchdog::LogAndExit(const std::string& line) {
  LogError(line);
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);  // the main thread is inside the stalled frame; nothing can unwind it
}

FrameWatchdog::FrameWatchdog(double limitSeconds, Clock clock, OnStall onStall)
    : limit_(limitSeconds), clock_(std::move(clock)), onStall_(std::move(onStall)), thread_([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FrameWatchdog::FrameBegins(long index) {
  frameStart_.store(clock_());
  frame_.store(index);
}

std::optional<std::string> FrameWatchdog::FrameEnded(long index, double seconds) {
  frame_.store(-1);
  if (index == 0 || seconds <= limit_) return std::nullopt;
  return fmt::format("frame {} took {:.3f} s (limit {} s)", index, seconds, limit_);
}

void FrameWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, PollInterval(limit_), [this] { return stopping_; })) {
    const long frame = frame_.load();
    if (frame <= 0) continue;
    const double running = clock_() - frameStart_.load();
    if (running <= limit_) continue;
    onStall_(fmt::format("frame {} took {:.3f} s and has not ended (limit {} s)", frame, running, limit_));
    return;  // one report per run
  }
}

}  // namespace host
