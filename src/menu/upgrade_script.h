#pragma once
// The upgrade shop: engine, top-speed and handling levels of both player vehicles, bought one
// level at a time up the ladders of progress/upgrade_ladder.h. Every decision re-reads the progress
// store; the component keeps only its editor references.

#include <string_view>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/ui/text.h"
#include "progress/upgrade_ladder.h"

namespace menu {

class upgradeScript final : public host::Component {
  DL_COMPONENT(upgradeScript)
 public:
  using Row = std::vector<host::Ref<host::SceneObject>>;  ///< one indicator per level, from level 0

  host::Ref<host::Text> goldTextBox;                     ///< coin label
  host::Ref<host::Text> goldTextBox2;                    ///< second coin label
  Row upgradeEngineCar1;                                 ///< engine indicators of vehicle 1
  Row topSpeedEngineCar1;                                ///< top-speed indicators of vehicle 1
  Row handlingEngineCar1;                                ///< handling indicators of vehicle 1
  Row upgradeEngineCar2;                                 ///< engine indicators of vehicle 2
  Row topSpeedEngineCar2;                                ///< top-speed indicators of vehicle 2
  Row handlingEngineCar2;                                ///< handling indicators of vehicle 2
  host::Ref<host::SceneObject> notEnoughMoney;           ///< the not-enough-money panel
  std::vector<const host::AudioClip*> buttonClickSound;  ///< 1 purchase, 2 refusal (0 unused here)

  void Start() override;

  void BuyEngineUpgradeCar1();
  void BuyTopSpeedUpgradeCar1();
  void BuyHandlingUpgradeCar1();
  void BuyEngineUpgradeCar2();
  void BuyTopSpeedUpgradeCar2();
  void BuyHandlingUpgradeCar2();
  void UpdateValuesCar1();
  void UpdateValuesCar2();
  void ShowNotEnoughMoney();
  void HideNotEnoughMoney();
  void ButtonCLickSoundFunction(int number);

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("goldTextBox", self.goldTextBox);
    visit("goldTextBox2", self.goldTextBox2);
    visit("upgradeEngineCar1", self.upgradeEngineCar1);
    visit("topSpeedEngineCar1", self.topSpeedEngineCar1);
    visit("handlingEngineCar1", self.handlingEngineCar1);
    visit("upgradeEngineCar2", self.upgradeEngineCar2);
    visit("topSpeedEngineCar2", self.topSpeedEngineCar2);
    visit("handlingEngineCar2", self.handlingEngineCar2);
    visit("notEnoughMoney", self.notEnoughMoney);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
  }

 private:
  void Purchase(progress::Upgrade upgrade, int vehicle);
  void Refresh(int vehicle);

  host::Ref<host::AudioSource> audioSource;
};

}  // namespace menu
