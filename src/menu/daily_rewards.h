#pragma once
// The daily reward calendar: five chests claimed strictly in order, one per waiting time,
// paying 100 to 500 coins; after the fifth the row starts again. The current chest shows its
// countdown (also on `mainTimer`) or "Claim", the chests claimed in this cycle "collected", the
// later ones "Not Ready!". State lives in the store: "ChestsOpened" and "LastChestOpen".

#include <cstdint>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace menu {

class dailyRewards final : public host::Component {
  DL_COMPONENT(dailyRewards)
 public:
  static constexpr int kChests = 5;
  static constexpr int kCoinsPerChestNumber = 100;  ///< chest n pays 100 times n

  host::Ref<host::Text> mainTimer;                    ///< summary: the current chest's countdown, or "Claim"
  host::Ref<host::SceneObject> DailyRewardPanel;      ///< the panel holding the calendar
  float msToWait = 5000.0f;                           ///< waiting time between claims, milliseconds
  std::vector<host::Ref<host::Text>> chestTimer;      ///< status label of each chest, in chest order
  std::vector<host::Ref<host::Button>> chestButton;   ///< claim button of each chest, in chest order
  std::vector<host::Ref<host::Text>> goldText;        ///< coin labels
  const host::AudioClip* buttonClickSound = nullptr;  ///< the calendar's one click sound

  void Start() override;
  void Update() override;

  void Day1Chest();
  void Day2Chest();
  void Day3Chest();
  void Day4Chest();
  void Day5Chest();
  void ChestClick();
  void CheckAgain();
  void ResetValues();
  bool IsChestReady();
  void OpenDailyReward();
  void CloseDailyReward();

  int currentChest() const { return checkCollected; }
  uint64_t lastClaimStamp() const { return lastChestOpen; }

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("mainTimer", self.mainTimer);
    visit("DailyRewardPanel", self.DailyRewardPanel);
    visit("msToWait", self.msToWait);
    visit("chestTimer", self.chestTimer);
    visit("chestButton", self.chestButton);
    visit("lastChestOpen", self.lastChestOpen);
    visit("goldText", self.goldText);
    visit("checkCollected", self.checkCollected);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
  }

 private:
  void Claim(int chestNumber);
  void ShowOnCurrentChest(const std::string& text) const;
  // The stored index of the chest claimed next; an edited value outside 0..4 counts as 0.
  static int StoredCurrentChest();

  uint64_t lastChestOpen = 0;  ///< stamp of the last claim (or of the first start)
  int checkCollected = 0;      ///< index of the current chest, 0..4
  host::Ref<host::AudioSource> audioSource;
};

}  // namespace menu
