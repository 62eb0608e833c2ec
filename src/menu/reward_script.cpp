#include "menu/reward_script.h"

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

void RewardScript::Start() {
  audioSource = gameObject().GetComponent<host::AudioSource>();
  // The chest first opens one waiting time after its first start, not at once. An edited stamp
  // that doesn't parse leaves the claim time at 0: ready at once.
  const auto parsed = StartingClaimStamp(progress::kLastChestOpen1);
  if (!parsed) return;
  lastChestOpen = *parsed;
  // Already ready: the label reads "Claim" and the button keeps its state from the scene.
  if (!IsChestReady()) SetInteractable(chestButton, false);
}

void RewardScript::Update() {
  if (chestButton && chestButton->interactable) return;
  if (IsChestReady()) {
    SetInteractable(chestButton, true);
    return;
  }
  SetLabel(chestTimer, progress::CountdownText(progress::RemainingSeconds(msToWait, lastChestOpen)));
}

bool RewardScript::IsChestReady() {
  if (!progress::IsReady(progress::RemainingSeconds(msToWait, lastChestOpen))) return false;
  SetLabel(chestTimer, "Claim");
  return true;
}

void RewardScript::ChestClick() {
  PlayClip(audioSource, buttonClickSound);
  {
    // The claim's stamp and its coins land together or not at all.
    host::StoreTransaction claim;
    lastChestOpen = StampClaimNow(progress::kLastChestOpen1);
    progress::ChangeCoins(kReward);
  }
  SetInteractable(chestButton, false);
  ShowStoredCoins(goldText);
}

void RewardScript::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace menu
