#pragma once
// One row of the upgrade shop: the upgrade's name, one indicator per level (the pips filled up
// to that level and the price of the next one, or "MAX") and the buy button.

#include <string>

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

// `topLevel` is the highest level (5 for engine and top speed, 3 for handling); the row gets an
// indicator for each level from 0 to topLevel.
UpgradeRowWidgets BuildUpgradeRow(const MenuUi& ui, host::SceneObject& parent, std::string name,
                                  const std::string& caption, int topLevel, float centreFromTop);

}  // namespace scenes
