/*
 * Checks when a full-screen ad card becomes ready, when it may close, and what the game behind it
 * notices: taps, keys, time and sound. The tests step a simulated host forward by seconds or
 * frames and question the service in between; log lines serve as evidence where a refusal or
 * request leaves no other trace. The banner and the service that shows no ads are covered at the
 * end.
 */
#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "host/ads/house_ad_service.h"
#include "host/ads/no_ad_service.h"
#include "host/audio/audio_mix.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/ui/button.h"

namespace host {
namespace {

class HouseAdServiceTest : public UiFixture {
 protected:
  Vec2 CloseButtonCentre() const {
    const UiRect r = ads.CloseButtonRect();
    return (r.min + r.max) * 0.5f;
  }
  // Initialises the service, waits out the load and puts a card up. A failed ASSERT here leaves
  // only this helper, so the calling test still runs on.
  void ShowCard() {
    ads.Initialize();
    host.Seconds(static_cast<float>(HouseAdService::kLoadDelaySeconds));
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    ASSERT_TRUE(ads.IsInterstitialShown());
  }

  HouseAdService ads;
};

TEST_F(HouseAdServiceTest, TheFirstCardIsReadyALoadDelayAfterInitialising) {
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.Initialize();
  host.Seconds(static_cast<float>(HouseAdService::kLoadDelaySeconds) - 0.5f);
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.ShowInterstitial();  // not ready: ignored
  EXPECT_FALSE(ads.IsInterstitialShown());
  host.Seconds(0.5f);
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(HouseAdServiceTest, TheCardClosesOnlyAfterOneSecondAndTheNextLoadsAfresh) {
  ShowCard();
  EXPECT_FALSE(ads.IsInterstitialReady());
  host.Seconds(0.9f);
  EXPECT_FALSE(ads.CloseInterstitial());
  EXPECT_TRUE(ads.IsInterstitialShown());
  host.Seconds(0.1f);
  EXPECT_TRUE(ads.CloseInterstitial());
  EXPECT_FALSE(ads.IsInterstitialShown());
  // Tells when the next load starts. The card was up for one second, so a load begun at showing
  // would already be done half a second before the full delay has passed since closing.
  host.Seconds(static_cast<float>(HouseAdService::kLoadDelaySeconds) - 0.5f);
  EXPECT_FALSE(ads.IsInterstitialReady());
  host.Seconds(0.5f);
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(HouseAdServiceTest, ThePlayerClosesTheCardWithItsButtonAndNothingBelowIsPressed) {
  // Fills the 1280 by 720 screen, so all three taps below land over it, including the one that
  // closes the card.
  Button& under = MakeButton(scene, canvas, "Under", {0.5f, 0.5f}, {0, 0}, {1280, 720}, "UNDER");
  ShowCard();
  Tap(CloseButtonCentre());  // too early: the card stays
  EXPECT_TRUE(ads.IsInterstitialShown());
  Tap({640, 360});
  host.Seconds(1);
  Tap(CloseButtonCentre());
  EXPECT_FALSE(ads.IsInterstitialShown());
  EXPECT_EQ(under.clickCount(), 0);
  EXPECT_TRUE(LogBuffer::Contains("Ad: close not available yet"));
}

TEST_F(HouseAdServiceTest, PausedTimeDoesNotHoldTheCardOpen) {
  ShowCard();
  // One second now advances scaled time by only 0.00001 s, so the card's first second has to be
  // counted on unscaled time. The scale is static state and is put back at the end.
  Time::SetTimeScale(0.00001f);
  host.Seconds(1);
  EXPECT_TRUE(ads.CloseInterstitial());
  Time::SetTimeScale(1);
}

// The game's view of the keys: what a component reading Escape in Update would see.
class EscapeWatcher final : public Component {
  DL_COMPONENT(EscapeWatcher)
 public:
  int escapes = 0;
  void Update() override { escapes += Input::GetKeyDown(Key::Escape) ? 1 : 0; }
};

// Runs the card's key handling where the application does: after the frame's input is applied,
// before the game's update.
class AdKeysModule final : public EngineModule {
 public:
  explicit AdKeysModule(HouseAdService& ads) : ads_(ads) {}
  void BeginFrame() override { ads_.HandleKeys(); }

 private:
  // Not owned: the service must outlive the module.
  HouseAdService& ads_;
};

TEST_F(HouseAdServiceTest, GameTimeStandsStillWhileTheCardIsUp) {
  ShowCard();
  const double before = Time::GameTime();
  host.Seconds(3);
  EXPECT_DOUBLE_EQ(Time::GameTime(), before);
  // The frame delta is zero while the scale stays 1, so the freeze does not go through the game's
  // own setting and closing the card has nothing to restore there.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the game's own time scale is untouched";
  EXPECT_FLOAT_EQ(AudioMix::Gain(AudioBus::Effects), 0.0f) << "and the game is silent behind the card";
  ASSERT_TRUE(ads.CloseInterstitial());
  EXPECT_FLOAT_EQ(AudioMix::Gain(AudioBus::Effects), 1.0f);
  host.Seconds(1);
  // The three seconds behind the card are not made up afterwards; the tolerance allows for summed
  // frame steps.
  EXPECT_NEAR(Time::GameTime(), before + 1.0, 1e-3);
}

TEST_F(HouseAdServiceTest, EnterOrEscapeCloseTheCardAfterItsFirstSecondAndGoNoFurther) {
  AdKeysModule keys(ads);
  host.engine().AddModule(keys);
  auto& watcher = scene.CreateObject("Watcher").AddComponent<EscapeWatcher>();
  // Each key is pressed twice, once too early and once after the first second; the watcher must
  // miss the refused Escape as well as the one that closes the card.
  for (Key key : {Key::Escape, Key::Return}) {
    ShowCard();
    Input::TapKey(key);
    host.Frames(1);
    EXPECT_TRUE(ads.IsInterstitialShown()) << KeyName(key) << ": too early";
    host.Seconds(1);
    Input::TapKey(key);
    host.Frames(1);
    EXPECT_FALSE(ads.IsInterstitialShown()) << KeyName(key);
  }
  EXPECT_EQ(watcher.escapes, 0) << "the game behind the card never saw the keys";
  // Shows that the watcher does work, without which its count of 0 would prove nothing.
  Input::TapKey(Key::Escape);
  host.Frames(1);
  EXPECT_EQ(watcher.escapes, 1) << "with no card up, Escape reaches the game";
  // The module lives on this test's stack, so it has to leave the engine before the test returns.
  host.engine().RemoveModule(keys);
}

TEST_F(HouseAdServiceTest, TheSpacingCapsHowOftenACardIsReady) {
  ads.SetInterstitialSpacing(120);
  ShowCard();
  host.Seconds(1);
  ASSERT_TRUE(ads.CloseInterstitial());
  host.Seconds(60);  // loaded long ago, but within the cap
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialShown());
  // 1 + 60 + 59 makes 120 seconds since the card was shown; counted from its closing, it would be
  // only 119.
  host.Seconds(59);
  EXPECT_TRUE(ads.IsInterstitialReady()) << "two minutes after the last card went up";
}

TEST_F(HouseAdServiceTest, TheBannerStripsTheTopAndEveryRequestIsLogged) {
  EXPECT_FALSE(ads.IsBannerShown());
  ads.ShowBanner(BannerPosition::Top, BannerSize::Adaptive);
  EXPECT_TRUE(ads.IsBannerShown());
  const UiRect strip = ads.BannerRect();
  // The top edge is at y = 720, as y grows upwards here.
  EXPECT_FLOAT_EQ(strip.max.y, 720);
  EXPECT_FLOAT_EQ(strip.max.x - strip.min.x, 1280);
  EXPECT_GE(strip.max.y - strip.min.y, 50);
  UiDrawList list;
  ads.Paint(list);
  EXPECT_FALSE(list.commands.empty());
  ads.HideBanner();
  EXPECT_FALSE(ads.IsBannerShown());
  // The last line comes from the IsBannerShown query itself, so asking is logged too.
  for (const char* line : {"Ad: show banner (top, adaptive)", "Ad: hide banner", "Ad: banner shown? no"}) {
    EXPECT_TRUE(LogBuffer::Contains(line)) << line;
  }
}

// Needs no canvas, so it builds its own engine instead of using the fixture. A minute passes
// without a card becoming ready, and a request to show one leaves just a log line.
TEST(NoAdService, NeverShowsAnythingAndNothingIsEverReady) {
  testing_support::TestEngine host;
  host.Load("NoAds");
  NoAdService ads;
  ads.Initialize();
  ads.ShowBanner(BannerPosition::Top, BannerSize::Adaptive);
  host.Seconds(60);
  EXPECT_FALSE(ads.IsBannerShown());
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  EXPECT_TRUE(LogBuffer::Contains("Ad: show interstitial (ads off)"));
}

}  // namespace
}  // namespace host
