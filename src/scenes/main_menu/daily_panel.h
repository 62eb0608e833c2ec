#pragma once
// The daily reward panel: five chests in a row, each with its day, its reward and a status
// label (countdown, "Claim", "collected" or "Not Ready!"), over a shade that keeps presses off
// the menu beneath.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

DailyPanelWidgets BuildDailyPanel(const MenuUi& ui, host::SceneObject& canvas);

}  // namespace scenes
