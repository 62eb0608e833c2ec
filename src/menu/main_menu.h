#pragma once
// Runs the "Main Menu" scene: resets the time scale, asks for the player's name once, writes the
// race rules the mode buttons pick, switches the showroom between the two vehicles (keeping the
// upgrade and paint shops in step), opens the daily reward panel, shows the banner, applies the
// quality preset, and starts "Level1" behind the loading screen and an interstitial, once: from
// then on no button of the menu can be pressed until the level replaces it.

#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/input_field.h"
#include "menu/store_link.h"
#include "race/game_manager.h"

namespace menu {

class MainMenu final : public host::Component {
  DL_COMPONENT(MainMenu)
 public:
  host::Ref<host::SceneObject> setMode;           ///< the mode panel (race rule buttons)
  host::Ref<host::SceneObject> dailyRewardPanel;  ///< the daily reward calendar panel
  host::Ref<host::SceneObject> NameInputPanel;    ///< the name prompt
  host::Ref<host::SceneObject> setVehicle;        ///< the vehicle panel (switch, shops, play)
  host::Ref<host::InputField> name;               ///< where the name is typed
  host::Ref<host::SceneObject> car1;              ///< showroom model of vehicle 1
  host::Ref<host::SceneObject> car2;              ///< showroom model of vehicle 2
  host::Ref<host::SceneObject> play1;             ///< play control shown with vehicle 2
  host::Ref<host::SceneObject> play2;             ///< play control shown with vehicle 1
  host::Ref<host::SceneObject> upgrade1;          ///< upgrade shop controls of vehicle 1
  host::Ref<host::SceneObject> upgrade2;          ///< upgrade shop controls of vehicle 2
  host::Ref<host::SceneObject> material1;         ///< paint shop controls of vehicle 1
  host::Ref<host::SceneObject> material2;         ///< paint shop controls of vehicle 2
  host::Ref<host::SceneObject> loadingScreen;     ///< full-screen loading view
  /// level managers whose objects are hidden and shown as a group
  std::vector<host::Ref<race::GameManager>> mainMenuObjectsToHide;
  std::vector<const host::AudioClip*> buttonClickSound;  ///< click sounds; entry 0 is played
  std::string storeHost{kDefaultStoreHost};              ///< host of the store's app-details page (a setting)

  static constexpr const char* kLevelScene = "Level1";
  static constexpr float kBannerDelay = 2.0f;   ///< seconds after menu start
  static constexpr float kQualityDelay = 1.0f;  ///< seconds after menu start

  void Start() override;
  void LateUpdate() override;

  void ChangeCar();
  void RaceMode();
  void CheckPointMode();
  void SurvivalMode();
  void NextMenu();
  void Back();
  void StartLevel();
  void OpenDailyRewardPanel();
  void CloseDailyRewardPanel();
  void SaveButtonClick();
  void HideMainMenuObjects();
  void ShowMainMenuObjects();
  void Quit();
  void QuitButton();
  void RateUsButton();
  void BannerCall();
  void ChangeQuality();
  void ButtonCLickSoundFunction(int number);

  const std::vector<host::Ref<host::Button>>& collectedButtons() const { return buttons; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("setMode", self.setMode);
    visit("dailyRewardPanel", self.dailyRewardPanel);
    visit("NameInputPanel", self.NameInputPanel);
    visit("setVehicle", self.setVehicle);
    visit("buttons", self.buttons);
    visit("name", self.name);
    visit("car1", self.car1);
    visit("car2", self.car2);
    visit("play1", self.play1);
    visit("play2", self.play2);
    visit("upgrade1", self.upgrade1);
    visit("upgrade2", self.upgrade2);
    visit("material1", self.material1);
    visit("material2", self.material2);
    visit("loadingScreen", self.loadingScreen);
    visit("mainMenuObjectsToHide", self.mainMenuObjectsToHide);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
    visit("storeHost", self.storeHost);
    visit("levelStarting", self.levelStarting);
  }

 private:
  void SetRules(bool simpleRace, bool survivalRace);
  void SetGroupShown(bool shown) const;
  void LockEveryButton() const;

  std::vector<host::Ref<host::Button>> buttons;  ///< every button under the menu at its start
  host::Ref<host::AudioSource> audioSource;
  bool levelStarting = false;  ///< StartLevel has run; the menu waits for the level to replace it
};

}  // namespace menu
