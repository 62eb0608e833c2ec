#include "menu/car_textures.h"

#include "host/core/log.h"
#include "host/render/mesh_renderer.h"
#include "host/store/key_value_store.h"
#include "menu/click_sound.h"
#include "menu/scene_refs.h"
#include "progress/keys.h"
#include "progress/wallet.h"

namespace menu {
namespace {

using host::PlayerPrefs::GetInt;
using host::PlayerPrefs::SetInt;

constexpr int kClick = 0, kPurchase = 1, kRefusal = 2;

bool OwnsPaint2(int vehicle) { return GetInt(progress::KeysOfVehicle(vehicle).material2, 0) == 1; }

void Paint(const host::Ref<host::SceneObject>& body, const host::Ref<host::Material>& paint) {
  // An unset body or one without a MeshRenderer is skipped silently, so a partly wired scene still
  // works.
  if (!body) return;
  if (auto* renderer = body->GetComponent<host::MeshRenderer>()) renderer->SetSharedMaterial(paint.Get());
}

}  // namespace

void CarTextures::Awake() {
  // Must be set before Start, whose restored choices already play the click sound through it.
  audioSource = gameObject().GetComponent<host::AudioSource>();
  instance = this;
}

void CarTextures::Start() {
  // Restore what was stored; a value other than 0 or 1 leaves that vehicle as the scene has it.
  const int car1 = GetInt(progress::kCar1Material, 0);
  if (car1 == 0) {
    ChangeMaterial1Car1();
  } else if (car1 == 1) {
    ChangeMaterial2Car1();
  }
  const int car2 = GetInt(progress::kCar2Material, 0);
  if (car2 == 0) {
    ChangeMaterial1Car2();
  } else if (car2 == 1) {
    ChangeMaterial2Car2();
  }
  // Comes after the restores because they may show or hide both play buttons; this fixes the
  // opening state whatever they did.
  SetShown(Entry(playButtons, 1), true);
  SetShown(Entry(playButtons, 0), false);
}

void CarTextures::ChangeMaterial1Car1() {
  ButtonCLickSoundFunction(kClick);
  PaintCar1(0);
  // Paint 1 needs no ownership check, so it is stored at once.
  SetInt(progress::kCar1Material, 0);
  ShowUnlockButtons(false, false);
  ShowPlayButtons(true, true);
  LockSelectionButton(0);
}

void CarTextures::ChangeMaterial2Car1() {
  ButtonCLickSoundFunction(kClick);
  PaintCar1(1);
  // A stored choice of 1 without ownership also lands in the preview branch when Start replays it.
  if (OwnsPaint2(1)) {
    SetInt(progress::kCar1Material, 1);
    ShowUnlockButtons(false, false);
    ShowPlayButtons(true, true);
  } else {
    // A preview: nothing is stored, and the unlock button stands in for the play buttons.
    ShowUnlockButtons(true, false);
    ShowPlayButtons(false, false);
  }
  LockSelectionButton(1);
}

void CarTextures::ChangeMaterial1Car2() {
  ButtonCLickSoundFunction(kClick);
  PaintCar2(0);
  SetInt(progress::kCar2Material, 0);
  ShowUnlockButtons(false, false);
  ShowPlayButtons(true, true);
  // Selection buttons run vehicle by vehicle, paint by paint: vehicle 2 with paint 1 is entry 2,
  // with paint 2 entry 3.
  LockSelectionButton(2);
}

void CarTextures::ChangeMaterial2Car2() {
  ButtonCLickSoundFunction(kClick);
  PaintCar2(1);
  if (OwnsPaint2(2)) {
    // Unlike vehicle 1, the play buttons keep the visibility they have.
    SetInt(progress::kCar2Material, 1);
    ShowUnlockButtons(false, false);
  } else {
    ShowUnlockButtons(false, true);
    ShowPlayButtons(false, false);
  }
  LockSelectionButton(3);
}

void CarTextures::UnlockCar1Material2() {
  host::Log("cash is :" + std::to_string(progress::StoredCoins()));
  Unlock(1);
}

void CarTextures::UnlockCar2Material2() { Unlock(2); }

void CarTextures::Unlock(int vehicle) {
  const int balance = progress::StoredCoins();
  // A balance of exactly 200 is enough; 199 is refused before anything is written.
  if (balance < kPaint2Price) {
    ButtonCLickSoundFunction(kRefusal);
    host::Log("Purchased Failed 1");
    ShowNotEnoughMoney();
    return;
  }
  ButtonCLickSoundFunction(kPurchase);
  // The paint, the coins and the new selection land together or not at all.
  host::StoreTransaction purchase;
  // Ownership has to be stored before ChangeMaterial2Car1 or ChangeMaterial2Car2 runs below, or
  // that call would show a preview again and store no selection.
  SetInt(progress::KeysOfVehicle(vehicle).material2, 1);
  progress::ChangeCoins(-kPaint2Price);
  // Read again after the payment so that both labels show the new balance.
  const std::string shownCoins = std::to_string(progress::StoredCoins());
  SetLabel(coins, shownCoins);
  SetLabel(coins2, shownCoins);
  // Matters for vehicle 2: its preview hid both play buttons and ChangeMaterial2Car2 won't bring
  // them back, so only entry 1 reappears. For vehicle 1 the call below shows both anyway.
  SetShown(Entry(playButtons, vehicle - 1), true);
  // Now owned, so this stores paint 2 as the selection.
  if (vehicle == 1) {
    ChangeMaterial2Car1();
  } else {
    ChangeMaterial2Car2();
  }
}

void CarTextures::NextClick() {
  ButtonCLickSoundFunction(kClick);
  // Without ownership, paint 2 can only be a preview, so going back to paint 1 loses no purchase.
  // Vehicle 1 comes last, so when neither paint is owned its paint 1 button ends up as the locked
  // one.
  if (!OwnsPaint2(2)) ChangeMaterial1Car2();
  if (!OwnsPaint2(1)) ChangeMaterial1Car1();
}

void CarTextures::ShowNotEnoughMoney() {
  SetShown(notEnoughMoney, true);
  INVOKE(HideNotEnoughMoney, 1.0f);
}

void CarTextures::HideNotEnoughMoney() { SetShown(notEnoughMoney, false); }

void CarTextures::ButtonCLickSoundFunction(int number) { PlayClip(audioSource, buttonClickSound, number); }

void CarTextures::PaintCar1(int entry) const { Paint(car1body, Entry(materialCar1, entry)); }

void CarTextures::PaintCar2(int entry) const {
  // Looked up once, so every body part gets the same material.
  const host::Ref<host::Material> paint = Entry(materialCar2, entry);
  for (const auto& part : car2body) Paint(part, paint);
}

void CarTextures::ShowUnlockButtons(bool car1, bool car2) const {
  SetShown(Entry(unlockMaterial, 0), car1);
  SetShown(Entry(unlockMaterial, 1), car2);
}

void CarTextures::ShowPlayButtons(bool first, bool second) const {
  SetShown(Entry(playButtons, 0), first);
  SetShown(Entry(playButtons, 1), second);
}

void CarTextures::LockSelectionButton(int shown) const {
  // Covers both vehicles' buttons, so choosing a paint for one vehicle frees the locked button of
  // the other.
  for (int i = 0; i < static_cast<int>(MaterialSelectionButton.size()); ++i) {
    SetInteractable(MaterialSelectionButton[static_cast<size_t>(i)], i != shown);
  }
}

void CarTextures::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
