// The upgrade shop: prices, refusals with the not-enough-money panel, the top of each ladder,
// and the level indicators of both vehicles.

#include "menu/upgrade_script.h"

#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "menu_test_support.h"
#include "progress/keys.h"

namespace menu_tests {
namespace {

using menu::upgradeScript;

// Levels and coins live in the store, so a test seeds what the scene start should show before it
// calls Open. A value written after Open reaches the shop at the next buy call. The pointers below
// stay null until Open has run.
class UpgradeShopTest : public MenuTest {
 protected:
  // Builds the shop with full rows (six engine and top-speed entries, four handling) and runs
  // its scene start.
  void Open() {
    engine.Load("Menu", [this](host::Scene& scene) {
      host::SceneObject& root = scene.CreateObject("UpgradeShop");
      audio = &root.AddComponent<host::AudioSource>();
      audio->playOnAwake = false;
      shop = &root.AddComponent<upgradeScript>();
      shop->goldTextBox = &AddLabel(scene, root, "Gold");
      shop->goldTextBox2 = &AddLabel(scene, root, "Gold2");
      shop->upgradeEngineCar1 = Row(scene, root, "Engine1", 6);
      shop->topSpeedEngineCar1 = Row(scene, root, "TopSpeed1", 6);
      shop->handlingEngineCar1 = Row(scene, root, "Handling1", 4);
      shop->upgradeEngineCar2 = Row(scene, root, "Engine2", 6);
      shop->topSpeedEngineCar2 = Row(scene, root, "TopSpeed2", 6);
      shop->handlingEngineCar2 = Row(scene, root, "Handling2", 4);
      shop->notEnoughMoney = &AddNotEnoughMoneyPanel(scene, root);
      shop->buttonClickSound = ShopSounds();
    });
    Frames(1);
  }

  // The index of an entry is the level it stands for, so a row of six covers levels 0 to 5 and a
  // row of four covers 0 to 3.
  static upgradeScript::Row Row(host::Scene& scene, host::SceneObject& root, const std::string& name, int entries) {
    host::SceneObject& row = Child(scene, root, name);
    upgradeScript::Row list;
    for (int i = 0; i < entries; ++i) list.emplace_back(&Child(scene, row, "Level" + std::to_string(i)));
    return list;
  }

  // Index of the one shown indicator of a row; -1 when none is shown, -2 when several are.
  static int ShownLevel(const upgradeScript::Row& row) {
    int shown = -1;
    for (size_t i = 0; i < row.size(); ++i) {
      if (!Shown(row[i].Get())) continue;
      // A row that kept its old indicator lit cannot pass for a valid level: entries 0 and 5 shown
      // together give -2, not 0 or 5.
      if (shown != -1) return -2;
      shown = static_cast<int>(i);
    }
    return shown;
  }

  bool PanelShown() const { return Shown(shop->notEnoughMoney.Get()); }

  upgradeScript* shop = nullptr;
  host::AudioSource* audio = nullptr;
};

// No coins or levels have been stored, so they read as 0. Level 0 has an indicator of its own; it
// is not an empty row.
TEST_F(UpgradeShopTest, FreshInstallShowsLevelZeroAndNoCoins) {
  Open();
  EXPECT_EQ(shop->goldTextBox->text, "0");
  EXPECT_EQ(shop->goldTextBox2->text, "0");
  for (const auto* row : {&shop->upgradeEngineCar1, &shop->topSpeedEngineCar1, &shop->handlingEngineCar1,
                          &shop->upgradeEngineCar2, &shop->topSpeedEngineCar2, &shop->handlingEngineCar2}) {
    EXPECT_EQ(ShownLevel(*row), 0);
  }
}

TEST_F(UpgradeShopTest, NinetyNineCoinsAreRefusedAndAHundredBuyTheFirstEngineLevel) {
  // The step from level 0 to 1 costs 100, so 99 is the largest balance that must be refused and
  // 100 the smallest that is enough.
  store().SetInt(progress::kCoins, 99);
  Open();
  shop->BuyEngineUpgradeCar1();
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 0);
  EXPECT_EQ(store().GetInt(progress::kCoins), 99);
  EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Refusal());
  EXPECT_TRUE(PanelShown());

  // The balance changes while the shop is open; the purchase goes through because the buy method
  // reads the store at the time of the call.
  store().SetInt(progress::kCoins, 100);
  shop->BuyEngineUpgradeCar1();
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 1);
  EXPECT_EQ(store().GetInt(progress::kCoins), 0);
  EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Purchase());
  EXPECT_EQ(shop->goldTextBox->text, "0");
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar1), 1);
}

TEST_F(UpgradeShopTest, PanelHidesOneSecondAfterTheFirstOfSeveralRefusals) {
  Open();
  shop->BuyEngineUpgradeCar1();  // 0 coins: refused
  Seconds(0.5f);
  shop->BuyTopSpeedUpgradeCar2();  // refused again; its own hide comes later and cancels nothing
  shop->BuyHandlingUpgradeCar1();
  EXPECT_EQ(audio->oneShotsPlayed(), 3);
  // The clock now stands at 0.95 s and the next step takes it to 1.05 s. A timer restarted by the
  // second refusal would keep the panel up until 1.5 s.
  Seconds(0.45f);
  EXPECT_TRUE(PanelShown());
  Seconds(0.1f);  // one second after the first refusal
  EXPECT_FALSE(PanelShown());
}

TEST_F(UpgradeShopTest, EveryUpgradeBuysItsOwnKeyOneLevelAtATime) {
  // Member pointers tie each buy method to the key it must raise and the row it must redraw, so a
  // method wired to another upgrade fails under the key printed with the check.
  struct Case {
    void (upgradeScript::*buy)();
    std::string_view key;
    upgradeScript::Row upgradeScript::*row;
  };
  const Case cases[] = {
      {&upgradeScript::BuyEngineUpgradeCar1, progress::kEngineUgradecar1, &upgradeScript::upgradeEngineCar1},
      {&upgradeScript::BuyTopSpeedUpgradeCar1, progress::kTopSpeedUgradecar1, &upgradeScript::topSpeedEngineCar1},
      {&upgradeScript::BuyHandlingUpgradeCar1, progress::kHandlingUgradecar1, &upgradeScript::handlingEngineCar1},
      {&upgradeScript::BuyEngineUpgradeCar2, progress::kEngineUgradecar2, &upgradeScript::upgradeEngineCar2},
      {&upgradeScript::BuyTopSpeedUpgradeCar2, progress::kTopSpeedUgradecar2, &upgradeScript::topSpeedEngineCar2},
      {&upgradeScript::BuyHandlingUpgradeCar2, progress::kHandlingUgradecar2, &upgradeScript::handlingEngineCar2},
  };
  store().SetInt(progress::kCoins, 10000);
  Open();
  int coins = 10000;
  for (const Case& c : cases) {
    // The step from level 2 to 3 costs 300, so a flat price of 100 would fail here. Six such
    // purchases take the balance from 10000 to 8200.
    store().SetInt(c.key, 2);
    (shop->*c.buy)();
    coins -= 300;
    EXPECT_EQ(store().GetInt(c.key), 3) << c.key;
    EXPECT_EQ(store().GetInt(progress::kCoins), coins) << c.key;
    EXPECT_EQ(ShownLevel(shop->*c.row), 3) << c.key;
    EXPECT_EQ(shop->goldTextBox2->text, std::to_string(coins)) << c.key;
  }
}

// The engine ladder ends at level 5 and handling at 3. A press there spends nothing, plays nothing
// and opens no panel, yet still redraws the gold text and the row.
TEST_F(UpgradeShopTest, TopLevelsAreIgnoredSilentlyButRefreshed) {
  store().SetInt(progress::kCoins, 5000);
  store().SetInt(progress::kEngineUgradecar1, 5);
  store().SetInt(progress::kHandlingUgradecar2, 3);
  Open();
  shop->goldTextBox->text = "stale";
  // Entry 5 is already lit for the stored level, so ShownLevel would return -2 until the press
  // redraws the row.
  shop->upgradeEngineCar1[0]->SetActive(true);  // a display out of step with the store

  shop->BuyEngineUpgradeCar1();
  shop->BuyHandlingUpgradeCar2();
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 5);
  EXPECT_EQ(store().GetInt(progress::kHandlingUgradecar2), 3);
  EXPECT_EQ(store().GetInt(progress::kCoins), 5000);
  EXPECT_EQ(audio->oneShotsPlayed(), 0);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(shop->goldTextBox->text, "5000");
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar1), 5);
  EXPECT_EQ(ShownLevel(shop->handlingEngineCar2), 3);
}

TEST_F(UpgradeShopTest, AStoredLevelAboveTheLadderShowsNoIndicatorAndCannotBeBought) {
  store().SetInt(progress::kCoins, 5000);
  // The top-speed row ends at index 5, so 7 matches no entry. The stored value is neither clamped
  // nor overwritten.
  store().SetInt(progress::kTopSpeedUgradecar1, 7);
  Open();
  EXPECT_EQ(ShownLevel(shop->topSpeedEngineCar1), -1);
  shop->BuyTopSpeedUpgradeCar1();
  EXPECT_EQ(store().GetInt(progress::kTopSpeedUgradecar1), 7);
  EXPECT_EQ(store().GetInt(progress::kCoins), 5000);
}

// Only a damaged or edited store holds a negative level: the shop treats it as level 0.
TEST_F(UpgradeShopTest, ANegativeStoredLevelIsShownAndSoldAsLevelZero) {
  store().SetInt(progress::kCoins, 5000);
  store().SetInt(progress::kHandlingUgradecar1, -1);
  Open();
  EXPECT_EQ(ShownLevel(shop->handlingEngineCar1), 0);
  // The step is sold as 0 to 1 for 100 coins and stores 1; adding one to the raw -1 would have
  // stored 0.
  shop->BuyHandlingUpgradeCar1();
  EXPECT_EQ(store().GetInt(progress::kHandlingUgradecar1), 1);
  EXPECT_EQ(store().GetInt(progress::kCoins), 4900);
  EXPECT_EQ(LogLinesContaining("Stored handlingUgradecar1 -1 is out of range; it reads as level 0"), 1);
}

TEST_F(UpgradeShopTest, ANegativeBalanceReadsAsNoCoins) {
  store().SetInt(progress::kCoins, -250);
  Open();
  EXPECT_EQ(shop->goldTextBox->text, "0");
  shop->BuyEngineUpgradeCar1();
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 0);
  EXPECT_EQ(store().GetInt(progress::kCoins), -250);  // a refusal writes nothing
}

TEST_F(UpgradeShopTest, BuyingForOneVehicleLeavesTheOthersIndicatorsAlone) {
  store().SetInt(progress::kCoins, 1000);
  store().SetInt(progress::kEngineUgradecar2, 2);
  Open();
  shop->upgradeEngineCar2[2]->SetActive(false);  // only a refresh of vehicle 2 would restore it
  shop->BuyEngineUpgradeCar1();
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar1), 1);
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar2), -1);
  shop->BuyEngineUpgradeCar2();
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar2), 3);
  EXPECT_EQ(ShownLevel(shop->upgradeEngineCar1), 1);
  EXPECT_EQ(store().GetInt(progress::kCoins), 1000 - 100 - 300);
}

// Each step costs 100 times the level it reaches: 1500 for five engine steps, 1500 for top speed
// and 600 for three handling steps.
TEST_F(UpgradeShopTest, BuyingEveryLevelOfOneVehicleCosts3600) {
  store().SetInt(progress::kCoins, 3600);
  Open();
  // Six rounds are one more than the longest ladder needs. Handling is full after round three and
  // the coins reach 0 in round five, so round six presses full ladders with nothing to spend.
  for (int i = 0; i < 6; ++i) {
    shop->BuyEngineUpgradeCar1();
    shop->BuyTopSpeedUpgradeCar1();
    shop->BuyHandlingUpgradeCar1();
  }
  EXPECT_EQ(store().GetInt(progress::kCoins), 0);
  EXPECT_EQ(store().GetInt(progress::kEngineUgradecar1), 5);
  EXPECT_EQ(store().GetInt(progress::kTopSpeedUgradecar1), 5);
  EXPECT_EQ(store().GetInt(progress::kHandlingUgradecar1), 3);
  // With 0 coins in the last round, a hidden panel shows that the top level is checked before the
  // price.
  EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace menu_tests
