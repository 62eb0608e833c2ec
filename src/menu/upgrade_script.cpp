#include "menu/upgrade_script.h"

#include "host/store/key_value_store.h"
#include "menu/click_sound.h"
#include "menu/scene_refs.h"
#include "progress/keys.h"
#include "progress/wallet.h"

namespace menu {
namespace {

using host::PlayerPrefs::SetInt;

constexpr int kPurchase = 1, kRefusal = 2;

// Shows the indicator of the stored level and hides every other; a level without an entry
// shows none.
void ShowLevel(const upgradeScript::Row& row, std::string_view levelKey) {
  const int level = progress::StoredUpgradeLevel(levelKey);
  // The index is compared as an int, so a negative level matches no entry. With four entries,
  // level 2 shows entry 2 and hides 0, 1 and 3, while level 4 hides all four.
  for (size_t i = 0; i < row.size(); ++i) SetShown(row[i], static_cast<int>(i) == level);
}

}  // namespace

void upgradeScript::Start() {
  audioSource = gameObject().GetComponent<host::AudioSource>();
  UpdateValuesCar1();
  UpdateValuesCar2();
}

void upgradeScript::BuyEngineUpgradeCar1() { Purchase(progress::Upgrade::Engine, 1); }
void upgradeScript::BuyTopSpeedUpgradeCar1() { Purchase(progress::Upgrade::TopSpeed, 1); }
void upgradeScript::BuyHandlingUpgradeCar1() { Purchase(progress::Upgrade::Handling, 1); }
void upgradeScript::BuyEngineUpgradeCar2() { Purchase(progress::Upgrade::Engine, 2); }
void upgradeScript::BuyTopSpeedUpgradeCar2() { Purchase(progress::Upgrade::TopSpeed, 2); }
void upgradeScript::BuyHandlingUpgradeCar2() { Purchase(progress::Upgrade::Handling, 2); }

void upgradeScript::Purchase(progress::Upgrade upgrade, int vehicle) {
  const progress::UpgradeLadder& ladder = progress::LadderOf(upgrade);
  // The ladder holds a pointer to a member of the vehicle's keys, so one ladder serves both
  // vehicles.
  const std::string_view levelKey = progress::KeysOfVehicle(vehicle).*ladder.levelKey;
  const int level = progress::StoredUpgradeLevel(levelKey);
  const int price = progress::PriceOfNextLevel(level, ladder.topLevel());
  // At the top of the ladder (or off it) the press is ignored, but the display still refreshes.
  if (price > 0) {
    // Coins equal to the price are enough: 500 coins at a price of 500 buy the level and leave 0.
    if (progress::StoredCoins() < price) {
      ButtonCLickSoundFunction(kRefusal);
      ShowNotEnoughMoney();
    } else {
      ButtonCLickSoundFunction(kPurchase);
      // The level and the coins land together or not at all.
      host::StoreTransaction purchase;
      // Both writes must stay in this block, within the lifetime of `purchase`.
      SetInt(levelKey, level + 1);
      progress::ChangeCoins(-price);
    }
  }
  // The transaction's scope has closed by now, so this reads the store as the purchase left it.
  Refresh(vehicle);
}

void upgradeScript::UpdateValuesCar1() { Refresh(1); }
void upgradeScript::UpdateValuesCar2() { Refresh(2); }

void upgradeScript::Refresh(int vehicle) {
  const std::string shownCoins = std::to_string(progress::StoredCoins());
  SetLabel(goldTextBox, shownCoins);
  SetLabel(goldTextBox2, shownCoins);
  const progress::VehicleKeys& keys = progress::KeysOfVehicle(vehicle);
  // Any number other than 1 picks the second vehicle's rows; the callers here pass just 1 or 2.
  ShowLevel(vehicle == 1 ? upgradeEngineCar1 : upgradeEngineCar2, keys.engine);
  ShowLevel(vehicle == 1 ? topSpeedEngineCar1 : topSpeedEngineCar2, keys.topSpeed);
  ShowLevel(vehicle == 1 ? handlingEngineCar1 : handlingEngineCar2, keys.handling);
}

void upgradeScript::ShowNotEnoughMoney() {
  // With refusals at 0 and 0.6 seconds, the panel goes at 1.0 and the hide due at 1.6 finds it
  // already hidden.
  SetShown(notEnoughMoney, true);
  // Each refusal asks for its own hide; none cancels another, so the first one hides it.
  INVOKE(HideNotEnoughMoney, 1.0f);
}

void upgradeScript::HideNotEnoughMoney() { SetShown(notEnoughMoney, false); }

void upgradeScript::ButtonCLickSoundFunction(int number) { PlayClip(audioSource, buttonClickSound, number); }

void upgradeScript::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
