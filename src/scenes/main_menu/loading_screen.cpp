/*
 * Builds the loading screen on a canvas of its own, created with order 10, as a backdrop panel
 * with the title, stripe and texts as its children.
 */
#include "scenes/main_menu/loading_screen.h"

#include "host/core/scene.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {

host::SceneObject& BuildLoadingScreen(const MenuUi& ui) {
  host::SceneObject& canvas = host::MakeCanvas(ui.scene, "LoadingCanvas", 10);
  host::Image& screen = host::MakePanel(ui.scene, canvas, "LoadingScreen", ui.palette.backdrop);
  host::SceneObject& root = screen.gameObject();
  ui.Card(root, "Stripe", anchors::kCenter, {0, 6}, {420, 8}, ui.palette.accent, 4, false);
  ui.Label(root, "Title", anchors::kCenter, {0, 80}, {900, 120}, "DUSTLINE", 104, ui.palette.accent);
  ui.Label(root, "Loading", anchors::kCenter, {0, -46}, {900, 44}, "LOADING TRACK...", 32, ui.palette.sand);
  ui.Label(root, "Tip", anchors::kBottom, {0, 70}, {1000, 30}, "Tip: swipe across the showroom to spin your quad", 22,
           ui.palette.muted);
  // Only the panel is switched off, its canvas stays active, so activating the returned object is
  // enough to show the whole screen.
  root.SetActive(false);
  return root;
}

}  // namespace scenes
