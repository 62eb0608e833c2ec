#pragma once
// Fills the frame's draw list from the scene: every active canvas in draw order, each graphic of
// its active objects in hierarchy order (later on top), then the overlays. What the canvases
// under the first one live over a held world draw is counted as held (heldCommands).

#include "host/render/draw_list.h"

namespace host {

class Scene;

void PaintCanvases(const Scene& scene, UiDrawList& out);
void PaintOverlays(UiDrawList& out);
// The whole user interface of a frame: clears `out`, sets its canvas size, paints everything.
void PaintUserInterface(const Scene* scene, UiDrawList& out);

}  // namespace host
