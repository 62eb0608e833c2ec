#pragma once
// A platform backend runs the frames: it says how long each frame is, feeds input and shows the
// rendered frame. Headless runs fixed 1/60 s frames as fast as the CPU allows.

#include <memory>

#include "host/core/engine.h"
#include "host/platform/app_options.h"

namespace host {

class PlatformBackend : public EngineModule {
 public:
  virtual bool Open(const AppOptions& options) = 0;  // false: this backend cannot run here
  virtual void Close() {}
  virtual float NextFrameSeconds() = 0;               // unscaled length of the frame about to run
  virtual bool CloseRequested() const { return false; }
  virtual const char* Name() const = 0;
};

class HeadlessBackend final : public PlatformBackend {
 public:
  bool Open(const AppOptions& options) override;
  float NextFrameSeconds() override { return kFrameSeconds; }
  void BeginFrame() override;
  const char* Name() const override { return "headless"; }
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
};

}  // namespace host
