#pragma once
// The vehicle panel: the shown vehicle's upgrade rows and paints on the left-hand card, the
// vehicle switch beside the showroom, and the play button (or, while a paint that isn't owned
// is tried on, its unlock button) at the bottom right.

#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_widgets.h"

namespace scenes {

VehiclePanelWidgets BuildVehiclePanel(const MenuUi& ui, host::SceneObject& canvas);

}  // namespace scenes
