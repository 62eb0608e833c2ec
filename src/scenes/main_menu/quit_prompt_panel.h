#pragma once
// The quit prompt over the whole menu: a shade, a card asking whether to leave, STAY and QUIT.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

QuitPromptWidgets BuildQuitPrompt(const MenuUi& ui, host::SceneObject& canvas);

}  // namespace scenes
