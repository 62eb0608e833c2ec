/*
 * Paints a small box with two lines of frame timing, worked out from FrameStats at the moment of
 * painting. The constructor registers the object both as an overlay and as a service, and the
 * destructor withdraws both. BeginFrame flips the flag that Paint tests. The statistics are held
 * by reference, so they must outlive this object.
 */
#include "host/ui/frame_rate_overlay.h"

#include <fmt/format.h>

#include "host/core/frame_stats.h"
#include "host/core/services.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_commands.h"

namespace host {
namespace {

constexpr size_t kRateFrames = 30;   // half a second at 60 fps: steady enough to read
constexpr size_t kWorstFrames = 60;  // a second: a hitch stays up long enough to be seen
constexpr float kMargin = 8.0f;
constexpr float kLeft = 272.0f;  // clear of the corner panels the scenes put at the top left
constexpr Vec2 kBoxSize{176.0f, 46.0f};

}  // namespace

FrameRateOverlay::FrameRateOverlay(const FrameStats& stats) : stats_(stats) {
  UiOverlays::Add(this);
  Services::Provide<FrameRateOverlay>(this);
}

FrameRateOverlay::~FrameRateOverlay() {
  UiOverlays::Remove(this);
  // The service is cleared only while it still points here, so a read-out provided later in its
  // place stays registered.
  if (Services::Find<FrameRateOverlay>() == this) Services::Provide<FrameRateOverlay>(nullptr);
}

void FrameRateOverlay::BeginFrame() {
  if (Input::GetKeyDown(Key::F3)) visible_ = !visible_;
}

std::string FrameRateOverlay::RateLine() const {
  const double mean = stats_.RecentMeanSeconds(kRateFrames);
  // Without a positive mean the division below has no useful result, so dashes stand in for the
  // rate.
  if (mean <= 0.0) return "-- fps";
  // A mean of 0.020 seconds reads "50 fps  20.0 ms".
  return fmt::format("{:.0f} fps  {:.1f} ms", 1.0 / mean, mean * 1e3);
}

std::string FrameRateOverlay::WorstLine() const {
  return fmt::format("worst {:.1f} ms", stats_.RecentWorstSeconds(kWorstFrames) * 1e3);
}

void FrameRateOverlay::Paint(UiDrawList& out) const {
  if (!visible_) return;
  // Canvas y grows upward, so the top edge is the height less the margin: 720 - 8 = 712, and the
  // box reaches down to 666.
  const float top = Canvas::CurrentSize().y - kMargin;
  const UiRect box{{kLeft, top - kBoxSize.y}, {kLeft + kBoxSize.x, top}};
  out.commands.push_back(QuadCommand(box, {0.05f, 0.06f, 0.08f, 0.72f}, 6));
  // The lines share the box half and half: the middle is 689, the upper label spans 689 to 710 and
  // the lower 668 to 689.
  const float middle = (box.min.y + box.max.y) / 2;
  const UiRect upper{{box.min.x + 10, middle}, {box.max.x - 6, box.max.y - 2}};
  const UiRect lower{{box.min.x + 10, box.min.y + 2}, {box.max.x - 6, middle}};
  out.commands.push_back(LabelCommand(upper, RateLine(), 18, {0.55f, 1.0f, 0.55f, 1}, TextAnchor::MiddleLeft));
  out.commands.push_back(LabelCommand(lower, WorstLine(), 15, {0.85f, 0.88f, 0.92f, 1}, TextAnchor::MiddleLeft));
}

}  // namespace host
