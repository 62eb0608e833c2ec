#pragma once
// The results panel: a dimmed screen with a card that shows the win or lose banner, the four
// cash lines and the restart and main-menu buttons. Every part starts hidden; the race director
// shows what the result needs.

#include "scenes/level1/level1_flow_widgets.h"
#include "scenes/level1/level1_race_config.h"

namespace host {
class Button;
class SceneObject;
class Text;
}  // namespace host

namespace scenes {

struct ResultsPanel {
  host::SceneObject* levelCompletePanel = nullptr;
  host::SceneObject* BG = nullptr;
  host::SceneObject* youWin = nullptr;
  host::SceneObject* youLose = nullptr;
  host::Button* restart = nullptr;
  host::Button* exit = nullptr;
  host::Text* winCashText = nullptr;
  host::Text* gamePlayText = nullptr;
  host::Text* checkPointCashText = nullptr;
  host::Text* TotalCashText = nullptr;
};

ResultsPanel BuildResultsPanel(const FlowUi& ui, const Level1RaceConfig& config, host::SceneObject& canvas);

}  // namespace scenes
