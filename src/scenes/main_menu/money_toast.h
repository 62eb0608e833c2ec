#pragma once
// The not-enough-money panel: a short notice over the middle of the screen with the balance.
// It lets presses through, since it hides itself a second later anyway.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

MoneyToastWidgets BuildMoneyToast(const MenuUi& ui, host::SceneObject& canvas);

}  // namespace scenes
