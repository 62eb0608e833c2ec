#pragma once
// The level flow's part of the heads-up display: the HUD canvas itself (the race HUD goes under
// it too), the minimap in its "PositionCamera" frame at the top left, the pause button at the
// top right and the go sign, hidden until the start sequence shows it.

#include "scenes/level1/level1_flow_widgets.h"
#include "scenes/level1/level1_parts.h"

namespace host {
class MinimapOverlay;
}

namespace scenes {

struct FlowHud {
  host::SceneObject* canvas = nullptr;
  host::SceneObject* positionCamera = nullptr;  ///< the minimap's frame, hidden during the intro
  host::MinimapOverlay* minimap = nullptr;
  host::Button* pauseButton = nullptr;
  host::SceneObject* go = nullptr;
};

FlowHud BuildFlowHud(const FlowUi& ui, const Level1Refs& refs);

}  // namespace scenes
