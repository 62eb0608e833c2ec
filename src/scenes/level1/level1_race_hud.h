#pragma once
// The race's heads-up display under the HUD canvas, laid out for a phone in landscape: the
// distance to the next checkpoint at the top centre (the survival timer beside it), the five
// positions on the left under the minimap, and the speed cluster (speed, gear, twelve speed
// lights) at the bottom centre between the driving controls.

#include <array>

#include "scenes/level1/level1_flow_widgets.h"
#include "scenes/level1/level1_race_config.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

namespace scenes {

struct RaceHud {
  host::SceneObject* points = nullptr;        ///< the speed cluster, hidden when the race ends
  host::Text* speedText = nullptr;
  host::Text* gearText = nullptr;
  std::array<host::SceneObject*, 12> speedLights{};
  host::Text* disText = nullptr;              ///< its object is the whole distance read-out
  host::Text* timerText = nullptr;            ///< its object is the whole timer read-out
  host::SceneObject* positionPanel = nullptr; ///< hidden until the intro ends
  std::array<host::Text*, 5> positionDisText{};
};

// `survival` shows the timer; in the other rules it never runs, so it is left out of sight.
RaceHud BuildRaceHud(const FlowUi& ui, const Level1RaceConfig& config, host::SceneObject& canvas, bool survival);

}  // namespace scenes
