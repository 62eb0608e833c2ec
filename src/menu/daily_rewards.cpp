#include "menu/daily_rewards.h"

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "menu/claim_stamp.h"
#include "menu/click_sound.h"
#include "menu/coin_labels.h"
#include "menu/scene_refs.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"
#include "progress/wallet.h"

namespace menu {
namespace {

using host::PlayerPrefs::GetInt;
using host::PlayerPrefs::SetInt;

}  // namespace

void dailyRewards::Start() {
  audioSource = gameObject().GetComponent<host::AudioSource>();
  ShowStoredCoins(goldText);
  SetShown(DailyRewardPanel, false);
  // The very first chest waits one full waiting time from the calendar's first start.
  // An edited stamp that doesn't parse leaves the claim time at 0 (the chest is ready at once)
  // and skips the rest of the start; the next claim writes a valid stamp again.
  const auto parsed = StartingClaimStamp(progress::kLastChestOpen);
  if (!parsed) return;
  lastChestOpen = *parsed;
  CheckAgain();
}

void dailyRewards::Update() {
  const host::Ref<host::Button> current = Entry(chestButton, checkCollected);
  if (current && current->interactable) return;
  if (IsChestReady()) {
    if (current) {
      current->interactable = true;
      current->SetEnabled(true);
    }
    return;
  }
  const std::string countdown = progress::CountdownText(progress::RemainingSeconds(msToWait, lastChestOpen));
  ShowOnCurrentChest(countdown);
}

bool dailyRewards::IsChestReady() {
  if (!progress::IsReady(progress::RemainingSeconds(msToWait, lastChestOpen))) return false;
  ShowOnCurrentChest("Claim");
  return true;
}

void dailyRewards::ShowOnCurrentChest(const std::string& text) const {
  SetLabel(Entry(chestTimer, checkCollected), text);
  SetLabel(mainTimer, text);
}

void dailyRewards::Day1Chest() { Claim(1); }
void dailyRewards::Day2Chest() { Claim(2); }
void dailyRewards::Day3Chest() { Claim(3); }
void dailyRewards::Day4Chest() { Claim(4); }
void dailyRewards::Day5Chest() { Claim(5); }

void dailyRewards::Claim(int chestNumber) {
  // The coins, the claim's stamp and the calendar's next chest land together or not at all.
  host::StoreTransaction claim;
  progress::ChangeCoins(kCoinsPerChestNumber * chestNumber);
  ChestClick();
}

void dailyRewards::ChestClick() {
  PlayClip(audioSource, buttonClickSound);
  lastChestOpen = StampClaimNow(progress::kLastChestOpen);
  SetInteractable(Entry(chestButton, checkCollected), false);
  ShowStoredCoins(goldText);
  if (checkCollected == kChests - 1) {
    ResetValues();
    return;
  }
  // Counts on from the stored index, which the loaded one lags when a stamp that didn't parse
  // cut the start short; past the fifth chest the row starts again with the first.
  SetInt(progress::kChestsOpened, (StoredCurrentChest() + 1) % kChests);
  CheckAgain();
}

void dailyRewards::CheckAgain() {
  checkCollected = StoredCurrentChest();
  host::Log(std::to_string(checkCollected));
  for (int i = 0; i < kChests; ++i) {
    const host::Ref<host::Button> button = Entry(chestButton, i);
    const host::Ref<host::Text> label = Entry(chestTimer, i);
    if (i > checkCollected) {
      if (button) button->SetEnabled(false);
      SetLabel(label, "Not Ready!");
    } else {
      // Claimed chests keep this; the current one shows its countdown or "Claim" next frame.
      SetLabel(label, "collected");
      SetInteractable(button, false);
    }
  }
}

int dailyRewards::StoredCurrentChest() {
  const int stored = GetInt(progress::kChestsOpened, 0);
  if (stored >= 0 && stored < kChests) return stored;
  host::LogWarning(fmt::format("ChestsOpened {} is not a chest index; the calendar goes on from chest 1", stored));
  return 0;
}

void dailyRewards::ResetValues() {
  SetInt(progress::kChestsOpened, 0);
  CheckAgain();
}

void dailyRewards::OpenDailyReward() {
  PlayClip(audioSource, buttonClickSound);
  SetShown(DailyRewardPanel, true);
}

void dailyRewards::CloseDailyReward() {
  PlayClip(audioSource, buttonClickSound);
  SetShown(DailyRewardPanel, false);
}

void dailyRewards::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
