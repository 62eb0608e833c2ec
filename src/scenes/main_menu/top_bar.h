#pragma once
// The strip under the banner: the timed chest on the left, the game's name, and on the right
// the coin balance, the daily rewards, settings, rate and quit (TopBarFit keeps them apart on
// narrow screens).

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

TopBarWidgets BuildTopBar(const MenuUi& ui, host::SceneObject& canvas);

// Vertical offset of the strip's middle from the top of the screen.
float TopBarCentre(const MenuLayout& layout);
inline constexpr float kTopBarHeight = 64;

}  // namespace scenes
