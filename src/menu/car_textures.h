#pragma once
// The paint shop: paint 1 of each player vehicle is free, paint 2 costs 200 coins and stays
// owned once bought. Choosing a paint 2 that is not owned previews it on the showroom model and
// offers its unlock button in place of the play buttons; leaving the paint screen reverts such
// previews. The selection lives in the progress store ("car1Material", "car2Material"), the
// ownership in "Material2Car1" / "Material2Car2".

#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/render/material.h"
#include "host/render/material_names.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace menu {

class CarTextures final : public host::Component {
  DL_COMPONENT(CarTextures)
 public:
  host::Ref<host::SceneObject> car1body;                ///< vehicle 1's showroom body; its renderer takes the paint
  std::vector<host::Ref<host::SceneObject>> car2body;   ///< vehicle 2's showroom body parts, painted in list order
  std::vector<host::Ref<host::Material>> materialCar1;  ///< paint 1 and paint 2 of vehicle 1
  std::vector<host::Ref<host::Material>> materialCar2;  ///< paint 1 and paint 2 of vehicle 2
  std::vector<host::Ref<host::Button>> playButtons;     ///< the paint shop's two play buttons
  std::vector<host::Ref<host::Button>> unlockMaterial;  ///< buy paint 2 of vehicle 1, of vehicle 2
  host::Ref<host::Text> coins;                          ///< coin label
  host::Ref<host::Text> coins2;                         ///< second coin label
  host::Ref<host::SceneObject> notEnoughMoney;          ///< the not-enough-money panel
  /// paint 1 and 2 of vehicle 1, then paint 1 and 2 of vehicle 2
  std::vector<host::Ref<host::Button>> MaterialSelectionButton;
  std::vector<const host::AudioClip*> buttonClickSound;  ///< 0 click, 1 purchase, 2 refusal

  /// the most recently created paint shop; the main menu's vehicle switch goes through it
  static inline host::Ref<CarTextures> instance;

  static constexpr int kPaint2Price = 200;

  void Awake() override;
  void Start() override;

  void ChangeMaterial1Car1();
  void ChangeMaterial2Car1();
  void ChangeMaterial1Car2();
  void ChangeMaterial2Car2();
  void UnlockCar1Material2();
  void UnlockCar2Material2();
  void NextClick();
  void ShowNotEnoughMoney();
  void HideNotEnoughMoney();
  void ButtonCLickSoundFunction(int number);

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("car1body", self.car1body);
    visit("car2body", self.car2body);
    visit("materialCar1", host::MaterialNames{self.materialCar1});
    visit("materialCar2", host::MaterialNames{self.materialCar2});
    visit("playButtons", self.playButtons);
    visit("unlockMaterial", self.unlockMaterial);
    visit("coins", self.coins);
    visit("coins2", self.coins2);
    visit("instance", self.instance);
    visit("notEnoughMoney", self.notEnoughMoney);
    visit("MaterialSelectionButton", self.MaterialSelectionButton);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
  }

 private:
  void PaintCar1(int entry) const;
  void PaintCar2(int entry) const;
  void ShowUnlockButtons(bool car1, bool car2) const;
  void ShowPlayButtons(bool first, bool second) const;
  // Every selection button can be pressed except the one of the paint just shown.
  void LockSelectionButton(int shown) const;
  // The shared purchase steps of both vehicles; `vehicle` is 1 or 2.
  void Unlock(int vehicle);

  host::Ref<host::AudioSource> audioSource;
};

}  // namespace menu
