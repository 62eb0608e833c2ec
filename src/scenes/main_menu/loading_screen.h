#pragma once
// The loading screen shown from the press of play until the level replaces the menu: a canvas
// of its own above everything else.

#include "scenes/main_menu/menu_ui.h"

namespace scenes {

// Returns the screen itself (the object the menu shows), built hidden.
host::SceneObject& BuildLoadingScreen(const MenuUi& ui);

}  // namespace scenes
