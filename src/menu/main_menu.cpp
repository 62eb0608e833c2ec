#include "menu/main_menu.h"

#include "host/ads/ad_service.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/platform/platform.h"
#include "host/store/key_value_store.h"
#include "menu/car_textures.h"
#include "menu/click_sound.h"
#include "menu/scene_refs.h"
#include "progress/keys.h"
#include "race/quality_preset.h"
#include "race/race_director.h"

namespace menu {
namespace {

constexpr int kClick = 0;

host::AdService* Ads() { return host::Services::Find<host::AdService>(); }

}  // namespace

void MainMenu::Start() {
  // A level may have left the game paused or in slow motion; the menu runs at normal speed.
  host::Time::SetTimeScale(1.0f);
  audioSource = gameObject().GetComponent<host::AudioSource>();
  SetShown(loadingScreen, false);
  // Both panels are shown while the buttons are collected, so both panels' buttons are among
  // them; a name prompt that is still hidden is not.
  SetShown(setMode, true);
  SetShown(setVehicle, true);
  buttons.clear();
  for (host::Button* button : host::CollectButtons(gameObject())) buttons.emplace_back(button);
  SetShown(setMode, true);
  SetShown(setVehicle, false);
  if (host::PlayerPrefs::GetInt(progress::kAskName, 0) != 1) SetShown(NameInputPanel, true);
  ChangeCar();
  if (host::AdService* ads = Ads()) ads->Initialize();
  INVOKE(BannerCall, kBannerDelay);
  INVOKE(ChangeQuality, kQualityDelay);
}

void MainMenu::ChangeCar() {
  // The test is car1's own flag, so the vehicle shown first is the one inactive as loaded.
  const bool showCar2 = car1 && car1->activeSelf();
  host::Log(showCar2 ? "car 1 is false" : "car 2 is false");
  SetShown(car2, showCar2);
  SetShown(play1, showCar2);
  SetShown(upgrade2, showCar2);
  SetShown(material2, showCar2);
  SetShown(car1, !showCar2);
  SetShown(play2, !showCar2);
  SetShown(upgrade1, !showCar2);
  SetShown(material1, !showCar2);
  // Every switch leaves vehicle 2 in its free paint.
  if (CarTextures::instance) CarTextures::instance->ChangeMaterial1Car2();
}

void MainMenu::RaceMode() { SetRules(true, false); }
void MainMenu::CheckPointMode() { SetRules(false, false); }
void MainMenu::SurvivalMode() { SetRules(true, true); }

void MainMenu::SetRules(bool simpleRace, bool survivalRace) {
  ButtonCLickSoundFunction(kClick);
  race::checkpointDistance::simpleRace = simpleRace;
  race::checkpointDistance::survivalRace = survivalRace;
}

void MainMenu::NextMenu() {
  ButtonCLickSoundFunction(kClick);
  SetShown(setMode, false);
  SetShown(setVehicle, true);
}

void MainMenu::Back() {
  ButtonCLickSoundFunction(kClick);
  SetShown(setVehicle, false);
  SetShown(setMode, true);
}

void MainMenu::StartLevel() {
  // The level is built at the end of this frame and replaces the menu a frame later; a second
  // start in between would build it again.
  if (levelStarting) return;
  levelStarting = true;
  ButtonCLickSoundFunction(kClick);
  LockEveryButton();
  SetShown(loadingScreen, true);
  if (host::AdService* ads = Ads(); ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
  host::SceneManager::Current().LoadSceneAsync(kLevelScene);
  host::Log("Starting Ad");
}

void MainMenu::LateUpdate() {
  // A chest makes its button pressable again from its Update once it turns ready; while the
  // level loads, the lock comes back after every Update.
  if (levelStarting) LockEveryButton();
}

// The collected buttons, and every other one under the menu hidden or not: a control another
// component hid before the menu started (the paint shop's play button while a locked paint is
// tried on) was never collected, and may be shown again before the level replaces the menu.
void MainMenu::LockEveryButton() const {
  for (const auto& button : buttons) SetInteractable(button, false);
  for (host::Button* button : gameObject().GetComponentsInChildren<host::Button>(true)) button->interactable = false;
}

void MainMenu::OpenDailyRewardPanel() {
  ButtonCLickSoundFunction(kClick);
  SetShown(dailyRewardPanel, true);
}

void MainMenu::CloseDailyRewardPanel() {
  ButtonCLickSoundFunction(kClick);
  SetShown(dailyRewardPanel, false);
}

void MainMenu::SaveButtonClick() {
  ButtonCLickSoundFunction(kClick);
  // Stored exactly as typed: an empty name stays empty and still answers the prompt.
  host::PlayerPrefs::SetString(progress::kName, name ? name->text : std::string());
  host::PlayerPrefs::SetInt(progress::kAskName, 1);
  SetShown(NameInputPanel, false);
  host::Log(host::PlayerPrefs::GetString(progress::kName, progress::kNameDefault));
}

void MainMenu::HideMainMenuObjects() { SetGroupShown(false); }
void MainMenu::ShowMainMenuObjects() { SetGroupShown(true); }

void MainMenu::SetGroupShown(bool shown) const {
  for (const auto& manager : mainMenuObjectsToHide) {
    if (manager) manager->gameObject().SetActive(shown);
  }
}

void MainMenu::Quit() {
  ButtonCLickSoundFunction(kClick);
  host::Platform::Quit();
}

void MainMenu::QuitButton() { host::Platform::Quit(); }

void MainMenu::RateUsButton() { host::Platform::OpenURL(AppDetailsUrl(storeHost, host::Platform::ApplicationId())); }

void MainMenu::BannerCall() {
  host::AdService* ads = Ads();
  if (ads && !ads->IsBannerShown()) ads->ShowBanner(host::BannerPosition::Top, host::BannerSize::Adaptive);
}

// The same ten settings the level manager applies one second into a level.
void MainMenu::ChangeQuality() { race::ApplyQualityPreset(); }

void MainMenu::ButtonCLickSoundFunction(int number) { PlayClip(audioSource, buttonClickSound, number); }

void MainMenu::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
