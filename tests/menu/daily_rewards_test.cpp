// The daily reward calendar: its first start, claims in order, the cycle of five, the labels of
// every chest, and the reward clock read through the engine's wall clock.

#include "menu/daily_rewards.h"

#include <array>
#include <string>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/log.h"
#include "menu_test_support.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"

namespace menu_tests {
namespace {

using menu::dailyRewards;

// The expected " 0h 00m 05s" labels and the 5.0 s advance below are written out for this value, so
// they change with it.
constexpr float kWaitMs = 5000.0f;

// Open builds a calendar with five chests and runs one frame. A test then moves the wall clock,
// runs a frame so the calendar sees the new time, and reads labels or presses a chest. Values a
// test wants in the store go in before Open.
class CalendarTest : public MenuTest {
 protected:
  void Open(float waitMs = kWaitMs) {
    engine.Load("Menu", [this, waitMs](host::Scene& scene) {
      host::SceneObject& root = scene.CreateObject("DailyRewards");
      audio = &root.AddComponent<host::AudioSource>();
      audio->playOnAwake = false;
      calendar = &root.AddComponent<dailyRewards>();
      calendar->msToWait = waitMs;
      calendar->mainTimer = &AddLabel(scene, root, "MainTimer");
      host::SceneObject& panel = Child(scene, root, "Panel");
      calendar->DailyRewardPanel = &panel;
      for (int i = 0; i < 5; ++i) {
        host::Button& chest = AddButton(scene, panel, "Chest" + std::to_string(i + 1));
        // Starts locked, so a chest found pressable later was made so by the calendar.
        chest.interactable = false;
        calendar->chestButton.emplace_back(&chest);
        calendar->chestTimer.emplace_back(&AddLabel(scene, chest.gameObject(), "Status"));
      }
      calendar->goldText = {&AddLabel(scene, root, "Gold"), &AddLabel(scene, root, "Gold2")};
      calendar->buttonClickSound = &host::AudioClips::Click();
    });
    Frames(1);
  }

  // Whether the chest could be pressed with the panel open.
  bool Pressable(int index) {
    // Leaves the panel open, so a test that checks for a closed panel does so before this call.
    calendar->DailyRewardPanel->SetActive(true);
    return Chest(index).IsInteractable();
  }
  std::string Label(int index) const { return calendar->chestTimer[index]->text; }
  host::Button& Chest(int index) const { return *calendar->chestButton[index]; }
  // Opens the panel and presses the chest's button as a tap would: only a pressable button
  // runs its claim.
  bool Press(int index) {
    // The claim methods are called directly, not through the button, so this check stands in for
    // the button's own refusal. The index must be 0 to 4, since the chest is looked up before the
    // switch is reached.
    if (!Pressable(index)) return false;
    switch (index) {
      case 0:
        calendar->Day1Chest();
        break;
      case 1:
        calendar->Day2Chest();
        break;
      case 2:
        calendar->Day3Chest();
        break;
      case 3:
        calendar->Day4Chest();
        break;
      default:
        calendar->Day5Chest();
        break;
    }
    return true;
  }
  void WaitPastTheWait() {
    // 5000 / 1000 + 0.01 gives about 5.01 s. The extra hundredth matters because a chest with
    // exactly 0 left isn't ready yet. This suits calendars opened with the default wait.
    clock().AdvanceSeconds(kWaitMs / 1000.0f + 0.01);
    Frames(1);
  }
  std::string Stamp() { return store().GetString(progress::kLastChestOpen); }

  dailyRewards* calendar = nullptr;
  host::AudioSource* audio = nullptr;
};

TEST_F(CalendarTest, FirstStartStampsNowAndCountsDownOnChestOne) {
  const uint64_t now = clock().NowTicks();
  Open();
  EXPECT_EQ(Stamp(), progress::StampText(now));
  EXPECT_EQ(LogCount("last chest open : " + progress::StampText(now)), 1);
  EXPECT_FALSE(Shown(calendar->DailyRewardPanel.Get()));
  EXPECT_EQ(Label(0), " 0h 00m 05s");
  EXPECT_EQ(calendar->mainTimer->text, " 0h 00m 05s");
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(Label(i), "Not Ready!") << i;
    EXPECT_FALSE(Chest(i).enabled()) << i;
  }
  EXPECT_FALSE(Pressable(0));
  EXPECT_FALSE(Press(0));
}

TEST_F(CalendarTest, ChestOneBecomesClaimableOnceTheWaitHasPassed) {
  Open();
  clock().AdvanceSeconds(5.0);  // exactly the wait: remaining 0 is not ready yet
  Frames(1);
  EXPECT_EQ(Label(0), " 0h 00m 00s");
  EXPECT_FALSE(Chest(0).interactable);
  // One millisecond more flips the label from zero to "Claim".
  clock().AdvanceSeconds(0.001);
  Frames(1);
  EXPECT_EQ(Label(0), "Claim");
  EXPECT_EQ(calendar->mainTimer->text, "Claim");
  EXPECT_TRUE(Pressable(0));
}

TEST_F(CalendarTest, ClaimingChestOnePaysAHundredAndStartsChestTwosWait) {
  Open();
  WaitPastTheWait();
  // Taken 5.01 s after the first stamp, so the check below shows that the claim wrote a new stamp
  // rather than keeping the old one.
  const uint64_t claimedAt = clock().NowTicks();
  ASSERT_TRUE(Press(0));
  EXPECT_EQ(store().GetInt(progress::kCoins), 100);
  EXPECT_EQ(store().GetInt(progress::kChestsOpened), 1);
  EXPECT_EQ(Stamp(), progress::StampText(claimedAt));
  EXPECT_EQ(calendar->goldText[0]->text, "100");
  EXPECT_EQ(calendar->goldText[1]->text, "100");
  EXPECT_EQ(audio->lastOneShot(), &host::AudioClips::Click());
  EXPECT_EQ(Label(0), "collected");
  EXPECT_FALSE(Chest(0).interactable);
  Frames(1);
  EXPECT_EQ(Label(0), "collected");
  EXPECT_EQ(Label(1), " 0h 00m 05s");
  EXPECT_EQ(Label(2), "Not Ready!");
}

TEST_F(CalendarTest, FiveClaimsPayFifteenHundredAndStartTheRowAgain) {
  Open();
  int coins = 0;
  for (int chest = 0; chest < 5; ++chest) {
    WaitPastTheWait();
    ASSERT_TRUE(Press(chest)) << chest;
    // Adds 100, 200, 300, 400 and 500, so the running total goes 100, 300, 600, 1000, 1500. The
    // stored index goes 1, 2, 3, 4 and back to 0 by the modulo.
    coins += 100 * (chest + 1);
    EXPECT_EQ(store().GetInt(progress::kCoins), coins) << chest;
    EXPECT_EQ(store().GetInt(progress::kChestsOpened), (chest + 1) % 5) << chest;
  }
  EXPECT_EQ(coins, 1500);
  Frames(1);
  EXPECT_EQ(calendar->currentChest(), 0);
  EXPECT_EQ(Label(0), " 0h 00m 05s");
  for (int i = 1; i < 5; ++i) EXPECT_EQ(Label(i), "Not Ready!") << i;
}

TEST_F(CalendarTest, OnlyTheCurrentReadyChestCanBePressed) {
  // Index 2 means two chests are already claimed and the third is current, which pays 100 * 3 =
  // 300.
  store().SetInt(progress::kChestsOpened, 2);
  Open();
  WaitPastTheWait();
  const std::array<bool, 5> pressable{false, false, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pressable(i), pressable[i]) << i;
  EXPECT_EQ(Label(0), "collected");
  EXPECT_EQ(Label(1), "collected");
  EXPECT_EQ(Label(2), "Claim");
  EXPECT_EQ(Label(3), "Not Ready!");
  ASSERT_TRUE(Press(2));
  EXPECT_EQ(store().GetInt(progress::kCoins), 300);
}

TEST_F(CalendarTest, AReadyChestIsClaimableOnTheFirstFrameOfAVisit) {
  // The stamp is written first and the clock moved after it, so the calendar starts with three
  // days already gone of a five-second wait.
  store().SetString(progress::kLastChestOpen, progress::StampText(clock().NowTicks()));
  clock().AdvanceSeconds(3 * 86400.0);  // however late, no penalty
  Open();
  EXPECT_EQ(Label(0), "Claim");
  EXPECT_TRUE(Pressable(0));
  ASSERT_TRUE(Press(0));
  EXPECT_EQ(store().GetInt(progress::kCoins), 100);
  Frames(1);
  EXPECT_EQ(Label(1), " 0h 00m 05s");  // the next wait counts from the claim
}

TEST_F(CalendarTest, ShippedWaitOfADayCountsDownInHours) {
  Open(86'400'000.0f);
  clock().AdvanceSeconds(3600.0 + 0.4);
  Frames(1);
  // 3600.4 s of 86400 are gone, which leaves 82799.6 s: 22 hours, 59 minutes and 59.6 seconds. The
  // seconds are shown rounded, as 60, with the minutes unchanged.
  EXPECT_EQ(Label(0), " 22h 59m 60s");
  // Brings the total to 24 hours and 0.4 s, just past the wait.
  clock().AdvanceSeconds(23 * 3600.0);
  Frames(1);
  EXPECT_EQ(Label(0), "Claim");
}

TEST_F(CalendarTest, AClockSetBackBeforeTheStampMakesTheChestReady) {
  Open();
  // The stamp now lies 60 s in the future. Counting from it would leave 5 + 60 = 65 s to wait, but
  // the calendar is expected to offer the chest at once.
  clock().RewindSeconds(60.0);
  Frames(1);
  EXPECT_EQ(Label(0), "Claim");
  EXPECT_TRUE(Pressable(0));
}

TEST_F(CalendarTest, AnEditedChestIndexOutsideTheRowCountsAsTheFirstChest) {
  // 5 is the first value past the last chest, -3 is below the row and 99 far above it.
  for (int stored : {5, -3, 99}) {
    store().SetInt(progress::kChestsOpened, stored);
    // The claim of the round before left its own stamp and log lines. Both are cleared, so each
    // round waits afresh and counts only its own warning.
    store().SetString(progress::kLastChestOpen, "");
    host::LogBuffer::Clear();
    Open();
    EXPECT_EQ(calendar->currentChest(), 0) << stored;
    EXPECT_EQ(LogLinesContaining("ChestsOpened " + std::to_string(stored) + " is not a chest index"), 1) << stored;
    EXPECT_EQ(Label(1), "Not Ready!") << stored;
    WaitPastTheWait();
    ASSERT_TRUE(Press(0)) << stored;
    // The row goes on from the chest just claimed rather than from the edited value.
    EXPECT_EQ(store().GetInt(progress::kChestsOpened), 1) << stored;
    store().SetInt(progress::kCoins, 0);
  }
}

TEST_F(CalendarTest, AStampThatDoesNotParseLeavesTheChestReadyAndSkipsTheRest) {
  store().SetString(progress::kLastChestOpen, "12ab");
  // An index of 3 would make chest four current if it were loaded, so the 0 expected below shows
  // that it wasn't.
  store().SetInt(progress::kChestsOpened, 3);
  Open();
  EXPECT_EQ(LogCount("last chest open : 12ab"), 1);
  EXPECT_EQ(calendar->lastClaimStamp(), 0u);
  // CheckAgain never ran: the index stays 0 and the scene's labels are untouched.
  EXPECT_EQ(calendar->currentChest(), 0);
  EXPECT_EQ(Label(0), "Claim");
  EXPECT_EQ(Label(4), "");
  ASSERT_TRUE(Press(0));
  // The claim replaces the text that doesn't parse with a stamp that does.
  EXPECT_TRUE(progress::ParseStamp(Stamp()).has_value());
}

TEST_F(CalendarTest, AClaimAfterAStampThatDoesNotParseCountsOnFromTheStoredIndex) {
  // The index was never loaded, so chest 1's button is the one that can be pressed and pays
  // 100; the row still goes on from the stored index, and from the fifth chest back to the first.
  struct Case {
    int stored, next;
  };
  // In the last two cases 4 + 1 = 5 wraps to 0, and 7 lies outside the row, so it counts as 0 and
  // goes on to 1.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}, Case{4, 0}, Case{7, 1}}) {
    store().SetString(progress::kLastChestOpen, "not a stamp");
    store().SetInt(progress::kChestsOpened, c.stored);
    store().SetInt(progress::kCoins, 0);
    Open();
    ASSERT_TRUE(Press(0)) << c.stored;
    EXPECT_EQ(store().GetInt(progress::kCoins), 100) << c.stored;
    EXPECT_EQ(store().GetInt(progress::kChestsOpened), c.next) << c.stored;
    EXPECT_EQ(calendar->currentChest(), c.next) << c.stored;
  }
}

TEST_F(CalendarTest, OpenAndCloseShowThePanelWithAClick) {
  Open();
  calendar->OpenDailyReward();
  EXPECT_TRUE(Shown(calendar->DailyRewardPanel.Get()));
  calendar->CloseDailyReward();
  EXPECT_FALSE(Shown(calendar->DailyRewardPanel.Get()));
  EXPECT_EQ(audio->oneShotsPlayed(), 2);
}

}  // namespace
}  // namespace menu_tests
