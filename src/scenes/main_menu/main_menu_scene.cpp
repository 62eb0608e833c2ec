/*
 * Assembles the menu scene in a fixed order: showroom, shop and chest components, the menu canvas
 * with its panels, the loading screen, and last the wiring. The panel builders only return
 * pointers to their controls, gathered in MenuWidgets, and the components are gathered in
 * MenuComponents. The Wire functions and BindButtons then join the two, so everything they refer
 * to must have been built by then.
 */
#include "scenes/main_menu/main_menu_scene.h"

#include "host/audio/audio_source.h"
#include "host/core/scene.h"
#include "host/ui/settings_panel.h"
#include "host/ui/ui_builder.h"
#include "menu/car_textures.h"
#include "menu/daily_rewards.h"
#include "menu/main_menu.h"
#include "menu/quit_prompt.h"
#include "menu/reward_script.h"
#include "menu/store_link.h"
#include "menu/upgrade_script.h"
#include "scenes/launch_options.h"
#include "scenes/main_menu/daily_panel.h"
#include "scenes/main_menu/loading_screen.h"
#include "scenes/main_menu/menu_ui.h"
#include "scenes/main_menu/menu_wiring.h"
#include "scenes/main_menu/mode_panel.h"
#include "scenes/main_menu/money_toast.h"
#include "scenes/main_menu/name_prompt.h"
#include "scenes/main_menu/quit_prompt_panel.h"
#include "scenes/main_menu/showroom.h"
#include "scenes/main_menu/top_bar.h"
#include "scenes/main_menu/vehicle_panel.h"
#include "scenes/ui_kit/settings_panel_view.h"

namespace scenes {
namespace {

// A scene root holding one menu component and the audio source it plays its sounds on.
template <class T>
T& AddWithAudio(host::SceneObject& object) {
  // The audio source goes on first, so it is already on the object when the menu component is
  // added.
  auto& audio = object.AddComponent<host::AudioSource>();
  // Keeps the source silent when the scene starts.
  audio.playOnAwake = false;
  return object.AddComponent<T>();
}

// Builds every panel on the one menu canvas and collects their controls; loadingScreen is left for
// the caller to fill, since that screen has its own canvas.
MenuWidgets BuildCanvasContent(const MenuUi& ui, host::SceneObject& canvas) {
  MenuWidgets w;
  // Later children draw on top: the modal panels come last.
  w.top = BuildTopBar(ui, canvas);
  w.mode = BuildModePanel(ui, canvas);
  w.vehicle = BuildVehiclePanel(ui, canvas);
  w.daily = BuildDailyPanel(ui, canvas);
  w.toast = BuildMoneyToast(ui, canvas);
  w.name = BuildNamePrompt(ui, canvas);
  w.quit = BuildQuitPrompt(ui, canvas);
  const MenuPalette& p = ui.palette;
  // Settings take their colours from the same palette as the other panels; the button radius is
  // scaled to 0.6, so the default 14 becomes 8.4.
  const SettingsPanelLook look{p.dim,  Opaque(p.panel), p.panelRaised, p.sand, p.text, p.edge, p.accent, p.sand,
                               {ui.layout.buttonRadius * 0.6f, 26, p.text, {0.8f, 0.8f, 0.8f, 1}},
                               ui.layout.cornerRadius};
  w.settings = &BuildSettingsPanel(ui, canvas, look);
  return w;
}

}  // namespace

// A launch flag wins over the configured host, and whichever is chosen still passes through
// StoreHostOrDefault.
std::string ChosenStoreHost(const MainMenuConfig& config) {
  const auto& flag = CurrentLaunchOptions().storeHost;
  return menu::StoreHostOrDefault(flag ? *flag : config.storeHost);
}

void BuildMainMenuScene(host::Scene& scene) { BuildMainMenuScene(scene, LoadMainMenuConfig(MainMenuConfigFile())); }

void BuildMainMenuScene(host::Scene& scene, const MainMenuConfig& config) {
  // Loaded once and shared, so the showroom and the menu's paint buttons work from the same
  // paints.
  const ShowroomLooks looks = LoadShowroomLooks();
  const Showroom showroom = BuildShowroom(scene, config, looks);

  // The shops and chests sit before the menu's canvas, so their scene starts run before the
  // menu's: the paint shop has restored the paints when the menu's first vehicle switch runs.
  MenuComponents c;
  c.paintShop = &AddWithAudio<menu::CarTextures>(scene.CreateObject("PaintShop"));
  c.upgradeShop = &AddWithAudio<menu::upgradeScript>(scene.CreateObject("UpgradeShop"));
  c.calendar = &AddWithAudio<menu::dailyRewards>(scene.CreateObject("DailyRewards"));
  c.timedChest = &AddWithAudio<menu::RewardScript>(scene.CreateObject("TimedChest"));

  host::SceneObject& canvas = host::MakeCanvas(scene, "MenuCanvas");
  c.mainMenu = &AddWithAudio<menu::MainMenu>(canvas);
  c.quitPrompt = &canvas.AddComponent<menu::QuitPrompt>();
  // MenuUi keeps references to the config and to the local `looks`, so it must not be kept beyond
  // this function.
  const MenuUi ui(scene, config, looks);
  MenuWidgets widgets = BuildCanvasContent(ui, canvas);
  // Has to be set before the wiring below, which receives `widgets` as a whole.
  widgets.loadingScreen = &BuildLoadingScreen(ui);

  WireMainMenu(*c.mainMenu, showroom, widgets, ChosenStoreHost(config));
  WirePaintShop(*c.paintShop, showroom, widgets);
  WireUpgradeShop(*c.upgradeShop, widgets);
  // Both waits are handed on in milliseconds, just as the config stores them.
  WireCalendar(*c.calendar, widgets, config.dailyWaitMilliseconds);
  WireTimedChest(*c.timedChest, widgets, config.timedChestWaitMilliseconds);
  WireQuitPrompt(*c.quitPrompt, *c.mainMenu, widgets);
  BindButtons(widgets, c);
}

}  // namespace scenes
