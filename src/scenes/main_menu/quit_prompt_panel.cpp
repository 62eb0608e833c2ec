/*
 * Builds the quit prompt and returns its panel and two buttons, leaving their actions to the menu
 * wiring.
 */
#include "scenes/main_menu/quit_prompt_panel.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"

namespace scenes {

QuitPromptWidgets BuildQuitPrompt(const MenuUi& ui, host::SceneObject& canvas) {
  QuitPromptWidgets out;
  host::SceneObject& frame = ui.Prompt(canvas, "QuitPrompt", {600, 300}, {0, 0}, "LEAVE DUSTLINE?");
  // The card's parent is the whole prompt, so that is what gets shown and hidden.
  host::SceneObject& panel = frame.transform().parent()->gameObject();
  out.panel = &panel;
  ui.Label(frame, "Hint", anchors::kTop, {0, -106}, {560, 28}, "Your coins and upgrades are saved.", 22,
           ui.palette.muted);
  // Two buttons 240 wide, centred at -140 and 140, leave a gap of 40.
  out.stay = &ui.Action(frame, "Stay", anchors::kBottom, {-140, 40 + 38}, {240, 76}, "STAY", ui.palette.edge, 30);
  out.stay->cancel = true;
  out.quit = &ui.Action(frame, "Quit", anchors::kBottom, {140, 40 + 38}, {240, 76}, "QUIT", ui.palette.accent, 30);
  out.quit->submit = true;
  panel.SetActive(false);
  return out;
}

}  // namespace scenes
