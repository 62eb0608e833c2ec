// The timed reward chest: its first start, the 50-coin claim and its restarted countdown, a
// chest already ready at start, and its independence from the daily calendar.

#include "menu/reward_script.h"

#include <string>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "menu/daily_rewards.h"
#include "menu_test_support.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"

namespace menu_tests {
namespace {

using menu::RewardScript;

// Each test builds its scene through Open. The component pointers below are borrowed from that
// scene and stay null until Open has run, so whatever the chest must find at its start, such as an
// earlier claim's stamp, has to be in the store before the call.
class TimedChestTest : public MenuTest {
 protected:
  // The timed chest, and with `withCalendar` a daily calendar beside it.
  void Open(float waitMs = 5000.0f, bool withCalendar = false) {
    engine.Load("Menu", [this, waitMs, withCalendar](host::Scene& scene) {
      host::SceneObject& root = scene.CreateObject("TimedChest");
      audio = &root.AddComponent<host::AudioSource>();
      audio->playOnAwake = false;
      chest = &root.AddComponent<RewardScript>();
      // Set while the scene is being built, because the single frame at the end of Open runs the
      // chest's start step; a wait assigned after Open would come too late for it.
      chest->msToWait = waitMs;
      chest->chestButton = &AddButton(scene, root, "Button");
      chest->chestTimer = &AddLabel(scene, chest->chestButton->gameObject(), "Timer");
      chest->goldText = {&AddLabel(scene, root, "Gold"), &AddLabel(scene, root, "Gold2")};
      chest->buttonClickSound = &host::AudioClips::Purchase();
      if (withCalendar) AddCalendar(scene);
    });
    Frames(1);
  }

  void AddCalendar(host::Scene& scene) {
    host::SceneObject& root = scene.CreateObject("DailyRewards");
    calendar = &root.AddComponent<menu::dailyRewards>();
    // Longer than the chest's default 5 s, so that at one moment the chest can be ready while the
    // calendar is still counting.
    calendar->msToWait = 8000.0f;
    calendar->mainTimer = &AddLabel(scene, root, "MainTimer");
    // Each pass adds one button and one label, so index i means the same chest in both lists.
    for (int i = 0; i < 5; ++i) {
      calendar->chestButton.emplace_back(&AddButton(scene, root, "Chest" + std::to_string(i)));
      calendar->chestTimer.emplace_back(&AddLabel(scene, root, "Status" + std::to_string(i)));
    }
  }

  std::string Label() const { return chest->chestTimer->text; }
  bool Pressable() const { return chest->chestButton->IsInteractable(); }

  RewardScript* chest = nullptr;
  // Stays null unless Open was called with `withCalendar`.
  menu::dailyRewards* calendar = nullptr;
  host::AudioSource* audio = nullptr;
};

TEST_F(TimedChestTest, FirstStartLocksTheChestAndCountsDown) {
  // Read before Open, yet equal to the stamp written during it: running frames does not move the
  // fake clock, only the Advance calls do.
  const uint64_t now = clock().NowTicks();
  Open();
  EXPECT_EQ(store().GetString(progress::kLastChestOpen1), progress::StampText(now));
  EXPECT_EQ(LogCount("last chest open : " + progress::StampText(now)), 1);
  EXPECT_FALSE(Pressable());
  EXPECT_EQ(Label(), " 0h 00m 05s");
  clock().AdvanceSeconds(2.5);  // 2.5 s left: the seconds round half away from zero
  Frames(1);
  EXPECT_EQ(Label(), " 0h 00m 03s");
}

TEST_F(TimedChestTest, BecomesClaimableWhenTheClockPassesItsWait) {
  Open();
  // With a 5 s wait and 5.0 s gone, 0 is left and the chest stays locked; another 0.01 s puts the
  // clock past the wait and opens it.
  clock().AdvanceSeconds(5.0);
  Frames(1);
  EXPECT_FALSE(Pressable());  // exactly 0 left is not ready
  clock().AdvanceSeconds(0.01);
  Frames(1);
  EXPECT_EQ(Label(), "Claim");
  EXPECT_TRUE(Pressable());
}

TEST_F(TimedChestTest, AClaimPaysExactlyFiftyAndRestartsTheFullWait) {
  store().SetInt(progress::kCoins, 120);
  Open();
  clock().AdvanceSeconds(6.0);
  Frames(1);
  const uint64_t claimedAt = clock().NowTicks();
  // The click alone pays 120 + 50 = 170, stamps the claim and locks the button, with no frame in
  // between. The label is compared only after one more frame, since the frame step writes the
  // countdown.
  chest->ChestClick();
  EXPECT_EQ(store().GetInt(progress::kCoins), 170);
  EXPECT_EQ(chest->goldText[0]->text, "170");
  EXPECT_EQ(chest->goldText[1]->text, "170");
  EXPECT_EQ(audio->oneShotsPlayed(), 1);
  EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Purchase());
  EXPECT_EQ(store().GetString(progress::kLastChestOpen1), progress::StampText(claimedAt));
  EXPECT_FALSE(Pressable());
  Frames(1);
  EXPECT_EQ(Label(), " 0h 00m 05s");
}

TEST_F(TimedChestTest, AChestReadyAtStartShowsClaimAndStaysPressable) {
  // Stored before Open so that the start finds a claim 14401 s old against a wait of 14400 s.
  // Without a stored stamp the start would write the current time and lock the chest, as on a
  // first start.
  store().SetString(progress::kLastChestOpen1, progress::StampText(clock().NowTicks()));
  clock().AdvanceSeconds(4 * 3600.0 + 1);
  Open(14'400'000.0f);
  EXPECT_EQ(Label(), "Claim");
  EXPECT_TRUE(Pressable());
}

TEST_F(TimedChestTest, ShippedWaitOfFourHoursCountsDown) {
  Open(14'400'000.0f);
  // The remainder splits into 2 h (7200 s), 57 min (3420 s) and 55.4 s, which rounds down to 55.
  clock().AdvanceSeconds(3725.0 - 0.4);
  Frames(1);
  // 14400 - 3724.6 = 10675.4 s left.
  EXPECT_EQ(Label(), " 2h 57m 55s");
}

TEST_F(TimedChestTest, KeepsItsOwnStampApartFromTheCalendar) {
  Open(5000.0f, true);
  const std::string calendarStamp = store().GetString(progress::kLastChestOpen);
  ASSERT_FALSE(calendarStamp.empty());
  clock().AdvanceSeconds(6.0);
  Frames(1);
  // A claim that also wrote the calendar's stamp would restart its wait, and its label would show
  // 8 s instead of 2.
  chest->ChestClick();
  Frames(1);
  EXPECT_EQ(store().GetString(progress::kLastChestOpen), calendarStamp);
  EXPECT_EQ(calendar->chestTimer[0]->text, " 0h 00m 02s");  // 8 s wait, 6 s gone
  EXPECT_EQ(Label(), " 0h 00m 05s");
}

TEST_F(TimedChestTest, AStampThatDoesNotParseLeavesTheChestReady) {
  store().SetString(progress::kLastChestOpen1, "-5");
  Open();
  EXPECT_EQ(chest->lastClaimStamp(), 0u);
  EXPECT_TRUE(Pressable());  // the scene-start lock was skipped
  Frames(1);
  EXPECT_EQ(Label(), "");  // interactable: the frame step leaves the label alone
  // The wallet had no coins stored, so the total is the 50 alone. The claim also replaces the
  // unreadable stamp with one that parses.
  chest->ChestClick();
  EXPECT_EQ(store().GetInt(progress::kCoins), 50);
  EXPECT_TRUE(progress::ParseStamp(store().GetString(progress::kLastChestOpen1)).has_value());
}

}  // namespace
}  // namespace menu_tests
