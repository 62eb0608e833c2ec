#pragma once
// The full-screen overlays of Level1's flow, each on a canvas of its own above the HUD: the pause
// menu (resume, restart, main menu), the camera-switch flash of the intro and the loading screen
// that restart and exit show while the next scene loads. All start hidden.

#include "scenes/level1/level1_flow_widgets.h"

namespace host {
class SettingsPanel;
}

namespace scenes {

struct PauseMenuWidgets {
  host::SceneObject* panel = nullptr;
  host::Button* resume = nullptr;
  host::Button* restart = nullptr;
  host::Button* exit = nullptr;
  host::Button* settings = nullptr;
  host::SettingsPanel* settingsPanel = nullptr;  ///< over the pause card, opened by `settings`
};

PauseMenuWidgets BuildPauseMenuPanel(const FlowUi& ui);
host::SceneObject& BuildCameraFlash(const FlowUi& ui);
host::SceneObject& BuildLoadingScreen(const FlowUi& ui);

// Canvas draw orders: the HUD at 0, then these from the bottom up.
inline constexpr int kPauseCanvasOrder = 5;
inline constexpr int kFlashCanvasOrder = 8;
inline constexpr int kLoadingCanvasOrder = 10;

}  // namespace scenes
