/*
 * Times passes by draining the GL queue at each mark and reading a steady clock, so an entry
 * covers everything since the previous mark or the frame's start. BeginFrame, the marks and
 * EndFrame have to come in that order; with no threshold set they return at once.
 */
#include "host/render/gl/gl_pass_timer.h"

#include <cstdlib>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "host/core/log.h"

namespace host {

GlPassTimer::GlPassTimer() {
  // Text that is not a number reads as 0, which still enables timing and logs every frame. The
  // threshold must be set before enabled() is asked below.
  if (const char* ms = std::getenv("DUSTLINE_PASS_TIMING")) thresholdSeconds_ = std::atof(ms) / 1000.0;
  if (const char* draws = std::getenv("DUSTLINE_PASS_TIMING_DRAWS")) perDraw_ = enabled() && *draws == '1';
}

void GlPassTimer::BeginFrame(long frameIndex) {
  if (!enabled()) return;
  glFinish();  // what the previous frame left queued is not this frame's
  frame_ = frameIndex;
  entries_.clear();
  frameStart_ = last_ = Clock::now();
}

void GlPassTimer::Mark(const char* pass, const std::string& detail) {
  if (!enabled()) return;
  glFinish();
  const Clock::time_point now = Clock::now();
  entries_.push_back({detail.empty() ? std::string(pass) : fmt::format("{} {}", pass, detail),
                      std::chrono::duration<double>(now - last_).count()});
  last_ = now;
}

void GlPassTimer::EndFrame() {
  if (!enabled()) return;
  const double total = std::chrono::duration<double>(Clock::now() - frameStart_).count();
  if (total < thresholdSeconds_) return;
  std::string line = fmt::format("pass timing: frame {} took {:.3f} s:", frame_, total);
  for (const Entry& e : entries_) line += fmt::format(" {} {:.1f} ms;", e.pass, e.seconds * 1000.0);
  LogWarning(line);
}

}  // namespace host
