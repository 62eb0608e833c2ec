#pragma once
// The on-screen driving controls: steer left and right under the left thumb, brake and gas
// under the right one. The whole set is `mobileControl` (it carries the touch reader); the
// pedal pair is the second element, `mobileController`.

#include "scenes/level1/level1_flow_widgets.h"
#include "scenes/level1/level1_race_config.h"

namespace host {
class SceneObject;
}

namespace scenes {

struct DriveControls {
  host::SceneObject* mobileControl = nullptr;
  host::SceneObject* mobileController = nullptr;
};

// `centrePiece` (the speed cluster) is kept clear of the controls on narrow screens.
DriveControls BuildDriveControls(const FlowUi& ui, const RaceHudLayout& layout, host::SceneObject& canvas,
                                 host::SceneObject* centrePiece = nullptr);

}  // namespace scenes
