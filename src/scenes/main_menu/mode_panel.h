#pragma once
// The mode panel the menu opens on: the race rules (race, checkpoint, survival) and free ride
// as big cards, the current choice marked, and the button on to the vehicle panel.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

ModePanelWidgets BuildModePanel(const MenuUi& ui, host::SceneObject& canvas);

// The left-hand card's frame (an element without a look of its own) inside `parent`, and the
// big action slot at the bottom right; shared by the mode and vehicle panels.
host::SceneObject& LeftCardFrame(const MenuUi& ui, host::SceneObject& parent, std::string name);
host::Vec2 ActionSlotPosition(const MenuLayout& layout);

}  // namespace scenes
