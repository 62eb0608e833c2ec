#pragma once
// The name prompt of the first launch: a card with the name field and the save button, over a
// shade that keeps presses off the menu beneath. Hidden as loaded; the menu opens it.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

inline constexpr int kNameCharacterLimit = 16;

NamePromptWidgets BuildNamePrompt(const MenuUi& ui, host::SceneObject& canvas);

}  // namespace scenes
