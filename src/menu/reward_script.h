#pragma once
// The timed reward chest: 50 coins, then locked for one waiting time with a live countdown on
// its label, "Claim" once it may be claimed again. Independent of the daily calendar: its own
// stamp ("LastChestOpen1") and its own waiting time.

#include <cstdint>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace menu {

class RewardScript final : public host::Component {
  DL_COMPONENT(RewardScript)
 public:
  static constexpr int kReward = 50;

  float msToWait = 5000.0f;                           ///< waiting time after a claim, milliseconds
  host::Ref<host::Text> chestTimer;                   ///< the chest's label: countdown or "Claim"
  host::Ref<host::Button> chestButton;                ///< the claim button
  std::vector<host::Ref<host::Text>> goldText;        ///< coin labels refreshed after a claim
  const host::AudioClip* buttonClickSound = nullptr;  ///< the claim sound

  void Start() override;
  void Update() override;

  void ChestClick();
  bool IsChestReady();

  uint64_t lastClaimStamp() const { return lastChestOpen; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("msToWait", self.msToWait);
    visit("chestTimer", self.chestTimer);
    visit("chestButton", self.chestButton);
    visit("lastChestOpen", self.lastChestOpen);
    visit("goldText", self.goldText);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
  }

 private:
  uint64_t lastChestOpen = 0;  ///< stamp of the last claim (or of the first start)
  host::Ref<host::AudioSource> audioSource;
};

}  // namespace menu
