/*
 * Runs frames without a window or renderer: opening only passes the configured size to input and
 * marks output as not drawn.
 */
#include "host/core/frame_output.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/platform/backend.h"

namespace host {

bool HeadlessBackend::Open(const AppOptions& options) {
  Input::SetScreenSize(options.width, options.height);
  FrameOutput::SetDrawn(false);
  return true;
}

void HeadlessBackend::BeginFrame() { Input::BeginFrame(Time::UnscaledDeltaTime()); }

}  // namespace host
