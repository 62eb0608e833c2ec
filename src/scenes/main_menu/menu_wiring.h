/*
 * Declares the two bundles passed to the wiring step, one of built widgets and one of menu
 * components, and the functions that join them. The components must exist before any of these
 * functions is called, as they take references or dereference the pointers.
 */
#pragma once
// What a level editor's inspector would hold for the menu: every component's references to the
// showroom and the panels, and every button's bound actions.

#include <string>

#include "scenes/main_menu/menu_widgets.h"
#include "scenes/main_menu/showroom.h"

namespace host {
// Forward declarations are enough, because this header uses these classes through pointers and
// references alone.
class SettingsPanel;
}

namespace menu {
class CarTextures;
class MainMenu;
class QuitPrompt;
class RewardScript;
class dailyRewards;
class upgradeScript;
}  // namespace menu

namespace scenes {

// The panel structs are held by value and contain what the panel builders return; the two bare
// pointers stay null until set.
struct MenuWidgets {
  TopBarWidgets top;
  ModePanelWidgets mode;
  VehiclePanelWidgets vehicle;
  DailyPanelWidgets daily;
  NamePromptWidgets name;
  MoneyToastWidgets toast;
  QuitPromptWidgets quit;
  host::SettingsPanel* settings = nullptr;
  host::SceneObject* loadingScreen = nullptr;
};

// Non-owning pointers. BindButtons requires all of them to be non-null.
struct MenuComponents {
  menu::MainMenu* mainMenu = nullptr;
  menu::CarTextures* paintShop = nullptr;
  menu::upgradeScript* upgradeShop = nullptr;
  menu::dailyRewards* calendar = nullptr;
  menu::RewardScript* timedChest = nullptr;
  menu::QuitPrompt* quitPrompt = nullptr;
};

void WireMainMenu(menu::MainMenu& mainMenu, const Showroom& showroom, const MenuWidgets& widgets,
                  const std::string& storeHost);
void WirePaintShop(menu::CarTextures& shop, const Showroom& showroom, const MenuWidgets& widgets);
void WireUpgradeShop(menu::upgradeScript& shop, const MenuWidgets& widgets);
// Both waits are in milliseconds.
void WireCalendar(menu::dailyRewards& calendar, const MenuWidgets& widgets, float waitMilliseconds);
void WireTimedChest(menu::RewardScript& chest, const MenuWidgets& widgets, float waitMilliseconds);
void WireQuitPrompt(menu::QuitPrompt& prompt, menu::MainMenu& mainMenu, const MenuWidgets& widgets);
void BindButtons(const MenuWidgets& widgets, const MenuComponents& components);

}  // namespace scenes
