#pragma once
// The frame-rate read-out: the frames per second and the frame time of the last half second,
// and the worst frame of the last second, in a small box near the top-left corner over every
// scene. F3 shows and hides it; SetVisible does the same for a settings screen, which finds the
// read-out through Services::Find<FrameRateOverlay>().

#include "host/core/engine.h"
#include "host/ui/ui_overlay.h"

namespace host {

class FrameStats;

class FrameRateOverlay final : public EngineModule, public UiOverlay {
 public:
  explicit FrameRateOverlay(const FrameStats& stats);
  ~FrameRateOverlay() override;
  FrameRateOverlay(const FrameRateOverlay&) = delete;
  FrameRateOverlay& operator=(const FrameRateOverlay&) = delete;

  void SetVisible(bool visible) { visible_ = visible; }
  bool visible() const { return visible_; }

  // EngineModule: F3 toggles (after the backend has applied the frame's input).
  void BeginFrame() override;
  // UiOverlay
  void Paint(UiDrawList& out) const override;
  bool HandlePointer(Vec2, bool) override { return false; }  // a read-out takes no presses

  // The two lines shown, e.g. "60 fps  16.7 ms" and "worst 21.0 ms".
  std::string RateLine() const;
  std::string WorstLine() const;

 private:
  const FrameStats& stats_;
  bool visible_ = false;
};

}  // namespace host
