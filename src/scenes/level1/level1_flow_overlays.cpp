#include "scenes/level1/level1_flow_overlays.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/settings_panel.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"
#include "scenes/level1/level1_flow_flash.h"
#include "scenes/ui_kit/settings_panel_view.h"

namespace scenes {

PauseMenuWidgets BuildPauseMenuPanel(const FlowUi& ui) {
  using namespace anchors;
  host::SceneObject& canvas = host::MakeCanvas(ui.scene, "PauseCanvas", kPauseCanvasOrder);
  host::Image& shade = host::MakePanel(ui.scene, canvas, "PauseMenu", ui.palette.dim);
  shade.raycastTarget = true;  // the paused race underneath takes no presses
  host::SceneObject& panel = shade.gameObject();

  const FlowLayout& l = ui.layout;
  host::SceneObject& card =
      ui.Card(panel, "Card", kCenter, {0, 0}, {l.cardWidth, l.cardHeight}, ui.palette.panel, l.cornerRadius).gameObject();
  ui.Card(card, "Stripe", kTop, {0, -8}, {l.cardWidth - 2 * l.cornerRadius, 6}, ui.palette.accent, 3, false);
  ui.Label(card, "Title", kTop, {0, -62}, {l.cardWidth, 64}, "PAUSED", 56, ui.palette.sand);

  const host::Vec2 size{l.buttonWidth, l.buttonHeight};
  const float step = l.buttonHeight + l.buttonGap;
  const float first = -140;  // below the title, measured from the card's top
  PauseMenuWidgets widgets;
  widgets.panel = &panel;
  widgets.resume = &ui.Action(card, "Resume", kTop, {0, first - l.buttonHeight / 2}, size, "RESUME", ui.palette.accent, 34);
  widgets.restart =
      &ui.Action(card, "Restart", kTop, {0, first - step - l.buttonHeight / 2}, size, "RESTART", ui.palette.raised);
  widgets.exit =
      &ui.Action(card, "Exit", kTop, {0, first - 2 * step - l.buttonHeight / 2}, size, "MAIN MENU", ui.palette.raised);
  widgets.settings =
      &ui.Action(card, "Settings", kTop, {0, first - 3 * step - l.buttonHeight / 2}, size, "SETTINGS", ui.palette.raised);
  panel.SetActive(false);

  // The settings open over the pause menu, whose shade already dims the race: a second shade
  // would blend the whole screen once more for nothing but a darker race. Its own shade stays
  // clear (it still takes the presses meant for the pause card underneath).
  const SettingsPanelLook look{host::colors::kClear, Opaque(ui.palette.panel), ui.palette.raised, ui.palette.sand,
                               ui.palette.text,   ui.palette.edge,          ui.palette.accent, ui.palette.sand,
                               {l.cornerRadius * 0.5f, 26, ui.palette.text, {0.78f, 0.78f, 0.78f, 1}},
                               l.cornerRadius};
  widgets.settingsPanel = &BuildSettingsPanel(ui, canvas, look);
  host::SettingsPanel* settingsPanel = widgets.settingsPanel;
  const host::Ref<host::SettingsPanel> handle(settingsPanel);
  widgets.settings->onClick.AddListener([handle] { if (auto* p = handle.Get()) p->Open(); }, "SettingsPanel.Open");
  return widgets;
}

host::SceneObject& BuildCameraFlash(const FlowUi& ui) {
  host::SceneObject& canvas = host::MakeCanvas(ui.scene, "CameraSwitch", kFlashCanvasOrder);
  host::Image& glow = host::MakePanel(ui.scene, canvas, "Glow", ui.palette.flash);
  glow.raycastTarget = false;  // a flash never eats a press
  auto& flash = canvas.AddComponent<CameraFlash>();
  flash.glow = &glow;
  // The glow's colour and its peak share one palette alpha, so changing that entry changes both.
  flash.peakAlpha = ui.palette.flash.a;
  canvas.SetActive(false);
  return canvas;
}

host::SceneObject& BuildLoadingScreen(const FlowUi& ui) {
  using namespace anchors;
  host::SceneObject& canvas = host::MakeCanvas(ui.scene, "LoadingCanvas", kLoadingCanvasOrder);
  host::Image& screen = host::MakePanel(ui.scene, canvas, "LoadingScreen", ui.palette.slate);
  screen.raycastTarget = true;
  host::SceneObject& root = screen.gameObject();
  ui.Label(root, "Title", kCenter, {0, 80}, {900, 120}, "DUSTLINE", 104, ui.palette.accent);
  ui.Card(root, "Stripe", kCenter, {0, 6}, {420, 8}, ui.palette.accent, 4, false);
  ui.Label(root, "Loading", kCenter, {0, -46}, {900, 44}, "LOADING...", 32, ui.palette.sand);
  // Only the root is switched off, not its canvas, so activating the canvas would show nothing;
  // callers must activate the returned root.
  root.SetActive(false);
  return root;
}

}  // namespace scenes
