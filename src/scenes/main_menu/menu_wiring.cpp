/*
 * Connects menu components that already exist to the showroom's objects and the panels' widgets.
 * The Wire functions fill component fields with widgets, sounds and wait times, while BindButtons
 * hangs component methods and static GameManager setters on the buttons' onClick lists. Several
 * buttons carry two actions, registered one after the other, so the order of the Bind calls is
 * part of the behaviour. The toast panel and the coin labels go to more than one component, so
 * changing such a widget means changing it in several Wire functions.
 */
#include "scenes/main_menu/menu_wiring.h"

#include "host/audio/audio_clip.h"
#include "host/ui/button.h"
#include "host/ui/settings_panel.h"
#include "menu/car_textures.h"
#include "menu/daily_rewards.h"
#include "menu/main_menu.h"
#include "menu/quit_prompt.h"
#include "menu/reward_script.h"
#include "menu/upgrade_script.h"
#include "race/game_manager.h"

namespace scenes {
namespace {

using host::AudioClips;
using race::GameManager;

// The menu's three sounds: 0 click, 1 purchase, 2 refusal.
std::vector<const host::AudioClip*> MenuClips() {
  // The position in this list is the meaning of the sound, so a new clip belongs at the end;
  // inserting one earlier would shift what the components receive at 1 and 2.
  return {&AudioClips::Click(), &AudioClips::Purchase(), &AudioClips::Refusal()};
}

// Every label that shows the balance, so a change made anywhere shows everywhere once its
// component refreshes.
std::vector<host::Ref<host::Text>> AllCoinLabels(const MenuWidgets& w) {
  // Used by the calendar and the timed chest. The two shops take the top bar and toast labels one
  // by one and do not get the calendar's own label.
  return {w.top.coins, w.toast.coins, w.daily.coins};
}

// Copies a row's indicators in their stored order into the list form the upgrade shop's fields
// take.
std::vector<host::Ref<host::SceneObject>> Row(const UpgradeRowWidgets& row) {
  return {row.indicators.begin(), row.indicators.end()};
}

// Binds a component's method to a button under the name dumps and logs show
// ("MainMenu.StartLevel"). The button holds a handle, so a component that is gone is skipped.
template <class T>
void Bind(host::Button* button, std::string name, T* target, void (T::*method)()) {
  // A button that was not built is skipped silently, so a missing widget shows up as an action
  // that never runs, not as an error.
  if (!button) return;
  const host::Ref<T> handle(target);
  // The handle is captured by value, so the listener does not depend on this call's local
  // variables once it returns.
  button->onClick.AddListener(
      [handle, method] {
        if (T* component = handle.Get()) (component->*method)();
      },
      std::move(name));
}

// Binds one of the static selection setters.
void Bind(host::Button* button, std::string name, void (*setter)()) {
  if (button) button->onClick.AddListener(setter, std::move(name));
}

// Each of the four mode buttons gets a MainMenu method for the rules and then a GameManager setter
// for the kind of ride. Both are needed: race, checkpoint and survival share one setter, so the
// MainMenu method alone tells them apart.
void BindModeButtons(const MenuWidgets& w, menu::MainMenu& m) {
  // A rule card also asks for the opponents; free ride is a lone ride to the finish line.
  Bind(w.mode.race, "MainMenu.RaceMode", &m, &menu::MainMenu::RaceMode);
  Bind(w.mode.race, "GameManager.SetModeRace", &GameManager::SetModeRace);
  Bind(w.mode.checkpoint, "MainMenu.CheckPointMode", &m, &menu::MainMenu::CheckPointMode);
  Bind(w.mode.checkpoint, "GameManager.SetModeRace", &GameManager::SetModeRace);
  Bind(w.mode.survival, "MainMenu.SurvivalMode", &m, &menu::MainMenu::SurvivalMode);
  Bind(w.mode.survival, "GameManager.SetModeRace", &GameManager::SetModeRace);
  // Free ride uses the same MainMenu method as race. The setter bound next is the sole difference
  // between the two cards.
  Bind(w.mode.freeRide, "MainMenu.RaceMode", &m, &menu::MainMenu::RaceMode);
  Bind(w.mode.freeRide, "GameManager.SetModeFreeRide", &GameManager::SetModeFreeRide);
  Bind(w.mode.next, "MainMenu.NextMenu", &m, &menu::MainMenu::NextMenu);
}

void BindVehicleButtons(const MenuWidgets& w, menu::MainMenu& m, menu::CarTextures& paints) {
  // Switching vehicle or going back leaves the paint screen: previews of paints not owned end.
  for (host::Button* arrow : {w.vehicle.previous, w.vehicle.next}) {
    // Both arrows get the same two actions. ChangeCar takes no direction, so previous and next
    // have the same effect.
    Bind(arrow, "CarTextures.NextClick", &paints, &menu::CarTextures::NextClick);
    Bind(arrow, "MainMenu.ChangeCar", &m, &menu::MainMenu::ChangeCar);
  }
  Bind(w.vehicle.back, "CarTextures.NextClick", &paints, &menu::CarTextures::NextClick);
  Bind(w.vehicle.back, "MainMenu.Back", &m, &menu::MainMenu::Back);
  // The vehicle setter is added ahead of StartLevel, so that with listeners run in the order added
  // the choice is stored before the level starts. Keep this order for both play buttons.
  Bind(w.vehicle.playButtonVehicle1, "GameManager.SetVehicleDodge1", &GameManager::SetVehicleDodge1);
  Bind(w.vehicle.playButtonVehicle1, "MainMenu.StartLevel", &m, &menu::MainMenu::StartLevel);
  Bind(w.vehicle.playButtonVehicle2, "GameManager.SetVehicleDodge", &GameManager::SetVehicleDodge);
  Bind(w.vehicle.playButtonVehicle2, "MainMenu.StartLevel", &m, &menu::MainMenu::StartLevel);
}

// The shop methods take no arguments, so every combination of vehicle and upgrade or paint has its
// own method. Index 0 of the vehicles goes with the Car1 methods and index 1 with the Car2
// methods; a mismatch here would charge or paint the other vehicle. The unlock buttons concern the
// second paint alone.
void BindShopButtons(const MenuWidgets& w, menu::upgradeScript& u, menu::CarTextures& p) {
  const VehicleShopWidgets& v1 = w.vehicle.vehicles[0];
  const VehicleShopWidgets& v2 = w.vehicle.vehicles[1];
  Bind(v1.engine.buy, "upgradeScript.BuyEngineUpgradeCar1", &u, &menu::upgradeScript::BuyEngineUpgradeCar1);
  Bind(v1.topSpeed.buy, "upgradeScript.BuyTopSpeedUpgradeCar1", &u, &menu::upgradeScript::BuyTopSpeedUpgradeCar1);
  Bind(v1.handling.buy, "upgradeScript.BuyHandlingUpgradeCar1", &u, &menu::upgradeScript::BuyHandlingUpgradeCar1);
  Bind(v2.engine.buy, "upgradeScript.BuyEngineUpgradeCar2", &u, &menu::upgradeScript::BuyEngineUpgradeCar2);
  Bind(v2.topSpeed.buy, "upgradeScript.BuyTopSpeedUpgradeCar2", &u, &menu::upgradeScript::BuyTopSpeedUpgradeCar2);
  Bind(v2.handling.buy, "upgradeScript.BuyHandlingUpgradeCar2", &u, &menu::upgradeScript::BuyHandlingUpgradeCar2);
  Bind(v1.paint1, "CarTextures.ChangeMaterial1Car1", &p, &menu::CarTextures::ChangeMaterial1Car1);
  Bind(v1.paint2, "CarTextures.ChangeMaterial2Car1", &p, &menu::CarTextures::ChangeMaterial2Car1);
  Bind(v2.paint1, "CarTextures.ChangeMaterial1Car2", &p, &menu::CarTextures::ChangeMaterial1Car2);
  Bind(v2.paint2, "CarTextures.ChangeMaterial2Car2", &p, &menu::CarTextures::ChangeMaterial2Car2);
  Bind(v1.unlock, "CarTextures.UnlockCar1Material2", &p, &menu::CarTextures::UnlockCar1Material2);
  Bind(v2.unlock, "CarTextures.UnlockCar2Material2", &p, &menu::CarTextures::UnlockCar2Material2);
}

void BindRewardButtons(const MenuWidgets& w, menu::MainMenu& m, menu::dailyRewards& d, menu::RewardScript& r) {
  Bind(w.top.daily, "MainMenu.OpenDailyRewardPanel", &m, &menu::MainMenu::OpenDailyRewardPanel);
  Bind(w.daily.close, "MainMenu.CloseDailyRewardPanel", &m, &menu::MainMenu::CloseDailyRewardPanel);
  // Chests count from 0 and days from 1, so chests[0] opens day 1 and chests[4] opens day 5.
  Bind(w.daily.chests[0], "dailyRewards.Day1Chest", &d, &menu::dailyRewards::Day1Chest);
  Bind(w.daily.chests[1], "dailyRewards.Day2Chest", &d, &menu::dailyRewards::Day2Chest);
  Bind(w.daily.chests[2], "dailyRewards.Day3Chest", &d, &menu::dailyRewards::Day3Chest);
  Bind(w.daily.chests[3], "dailyRewards.Day4Chest", &d, &menu::dailyRewards::Day4Chest);
  Bind(w.daily.chests[4], "dailyRewards.Day5Chest", &d, &menu::dailyRewards::Day5Chest);
  Bind(w.top.timedChest, "RewardScript.ChestClick", &r, &menu::RewardScript::ChestClick);
}

}  // namespace

// Hands the main menu its panels, the two bikes and the per-vehicle groups. It assigns fields and
// binds no button; BindButtons does that.
void WireMainMenu(menu::MainMenu& m, const Showroom& showroom, const MenuWidgets& w, const std::string& storeHost) {
  m.setMode = w.mode.panel;
  m.dailyRewardPanel = w.daily.panel;
  m.NameInputPanel = w.name.panel;
  m.setVehicle = w.vehicle.panel;
  m.name = w.name.field;
  m.car1 = showroom.bike1;
  m.car2 = showroom.bike2;
  // These two are crossed: play1 takes vehicle 2's object and play2 takes vehicle 1's, whereas the
  // bikes, upgrades and paints around them keep the vehicle order. Check how the menu uses them
  // before changing either line.
  m.play1 = w.vehicle.playVehicle2;
  m.play2 = w.vehicle.playVehicle1;
  m.upgrade1 = w.vehicle.vehicles[0].upgrades;
  m.upgrade2 = w.vehicle.vehicles[1].upgrades;
  m.material1 = w.vehicle.vehicles[0].paints;
  m.material2 = w.vehicle.vehicles[1].paints;
  m.loadingScreen = w.loadingScreen;
  // No level manager lives in the menu: its setters are static and bound directly.
  m.mainMenuObjectsToHide.clear();
  m.buttonClickSound = MenuClips();
  m.storeHost = storeHost;
}

void WirePaintShop(menu::CarTextures& p, const Showroom& showroom, const MenuWidgets& w) {
  // Vehicle 1 has a single painted body, while vehicle 2 is built with split parts and so needs a
  // list. The showroom leaves body1 null if the model has no painted part.
  p.car1body = showroom.body1;
  p.car2body.assign(showroom.body2.begin(), showroom.body2.end());
  // Index 0 is the paint the bikes wear when the showroom is built, and index 1 is the one the
  // unlock buttons deal with.
  p.materialCar1 = {showroom.paintsVehicle1[0], showroom.paintsVehicle1[1]};
  p.materialCar2 = {showroom.paintsVehicle2[0], showroom.paintsVehicle2[1]};
  p.playButtons = {w.vehicle.playButtonVehicle1, w.vehicle.playButtonVehicle2};
  p.unlockMaterial = {w.vehicle.vehicles[0].unlock, w.vehicle.vehicles[1].unlock};
  p.coins = w.top.coins;
  p.coins2 = w.toast.coins;
  p.notEnoughMoney = w.toast.panel;
  // A flat list ordered by vehicle, then paint, so the position is vehicle * 2 + paint counted
  // from 0: vehicle 2's first paint is 1 * 2 + 0 = 2.
  p.MaterialSelectionButton = {w.vehicle.vehicles[0].paint1, w.vehicle.vehicles[0].paint2, w.vehicle.vehicles[1].paint1,
                               w.vehicle.vehicles[1].paint2};
  p.buttonClickSound = MenuClips();
}

void WireUpgradeShop(menu::upgradeScript& u, const MenuWidgets& w) {
  const VehicleShopWidgets& v1 = w.vehicle.vehicles[0];
  const VehicleShopWidgets& v2 = w.vehicle.vehicles[1];
  u.goldTextBox = w.top.coins;
  u.goldTextBox2 = w.toast.coins;
  // Six separate rows, three for each vehicle. The fields with "Engine" in their names also hold
  // the top speed and handling rows, so match them by the first word.
  u.upgradeEngineCar1 = Row(v1.engine);
  u.topSpeedEngineCar1 = Row(v1.topSpeed);
  u.handlingEngineCar1 = Row(v1.handling);
  u.upgradeEngineCar2 = Row(v2.engine);
  u.topSpeedEngineCar2 = Row(v2.topSpeed);
  u.handlingEngineCar2 = Row(v2.handling);
  u.notEnoughMoney = w.toast.panel;
  u.buttonClickSound = MenuClips();
}

// Sets up the daily chests; the wait is passed on unchanged and is in milliseconds, so a day would
// be 86400000.
void WireCalendar(menu::dailyRewards& d, const MenuWidgets& w, float waitMilliseconds) {
  d.mainTimer = w.top.dailyTimer;
  d.DailyRewardPanel = w.daily.panel;
  d.msToWait = waitMilliseconds;
  // Status labels and chest buttons are parallel lists: entry i of both belongs to day i + 1, so
  // they must keep the same order and length.
  d.chestTimer.assign(w.daily.status.begin(), w.daily.status.end());
  d.chestButton.assign(w.daily.chests.begin(), w.daily.chests.end());
  d.goldText = AllCoinLabels(w);
  d.buttonClickSound = &AudioClips::Click();
}

void WireTimedChest(menu::RewardScript& r, const MenuWidgets& w, float waitMilliseconds) {
  r.msToWait = waitMilliseconds;
  r.chestTimer = w.top.timedChestTimer;
  r.chestButton = w.top.timedChest;
  r.goldText = AllCoinLabels(w);
  // One clip instead of the three-sound list, and the purchase sound where the calendar uses the
  // click.
  r.buttonClickSound = &AudioClips::Purchase();
}

// Needs all six component pointers set, since they are dereferenced without a check. Call it once
// per menu: it adds listeners and removes none, so a second call would bind the actions again.
void BindButtons(const MenuWidgets& w, const MenuComponents& c) {
  BindModeButtons(w, *c.mainMenu);
  BindVehicleButtons(w, *c.mainMenu, *c.paintShop);
  BindShopButtons(w, *c.upgradeShop, *c.paintShop);
  BindRewardButtons(w, *c.mainMenu, *c.calendar, *c.timedChest);
  menu::MainMenu& m = *c.mainMenu;
  Bind(w.name.save, "MainMenu.SaveButtonClick", &m, &menu::MainMenu::SaveButtonClick);
  Bind(w.top.rate, "MainMenu.RateUsButton", &m, &menu::MainMenu::RateUsButton);
  // The × asks first; the prompt's QUIT goes on to the menu's own Quit.
  menu::QuitPrompt& q = *c.quitPrompt;
  Bind(w.top.quit, "QuitPrompt.Open", &q, &menu::QuitPrompt::Open);
  // The settings panel comes with the widgets, not with the menu components, and opens without
  // passing through MainMenu.
  Bind(w.top.settings, "SettingsPanel.Open", w.settings, &host::SettingsPanel::Open);
  Bind(w.quit.stay, "QuitPrompt.Stay", &q, &menu::QuitPrompt::Stay);
  Bind(w.quit.quit, "QuitPrompt.Confirm", &q, &menu::QuitPrompt::Confirm);
}

// Gives the prompt the mode panel as its home screen, the same object the main menu holds as
// setMode, and the menu to which a confirmed quit is passed on.
void WireQuitPrompt(menu::QuitPrompt& prompt, menu::MainMenu& mainMenu, const MenuWidgets& w) {
  prompt.panel = w.quit.panel;
  prompt.homeScreen = w.mode.panel;
  prompt.mainMenu = &mainMenu;
}

}  // namespace scenes
