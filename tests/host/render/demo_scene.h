#pragma once
// Small scenes that show what the renderer does: rolling terrain tiles with a dirt road, lit
// primitives, trees, fog and a smoke plume; and a menu panel of the user interface.

#include "host/core/scene.h"
#include "host/render/draw_list.h"

namespace render_test {

// 2 x 2 terrain tiles of 129 samples and 120 m, linked and flushed, plus the props and a
// camera tagged "MainCamera" a few metres above the road.
void BuildOutdoorScene(host::Scene& scene);
// A results-style panel: rounded quads, a title, rows of text, buttons, a coin badge.
host::UiDrawList MenuPanel();

}  // namespace render_test
