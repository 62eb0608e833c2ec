#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "host/ads/house_ad_service.h"
#include "host/ads/no_ad_service.h"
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
  host.Seconds(static_cast<float>(HouseAdService::kLoadDelaySeconds) - 0.5f);
  EXPECT_FALSE(ads.IsInterstitialReady());
  host.Seconds(0.5f);
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(HouseAdServiceTest, ThePlayerClosesTheCardWithItsButtonAndNothingBelowIsPressed) {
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
  Time::SetTimeScale(0.00001f);
  host.Seconds(1);
  EXPECT_TRUE(ads.CloseInterstitial());
  Time::SetTimeScale(1);
}

TEST_F(HouseAdServiceTest, TheBannerStripsTheTopAndEveryRequestIsLogged) {
  EXPECT_FALSE(ads.IsBannerShown());
  ads.ShowBanner(BannerPosition::Top, BannerSize::Adaptive);
  EXPECT_TRUE(ads.IsBannerShown());
  const UiRect strip = ads.BannerRect();
  EXPECT_FLOAT_EQ(strip.max.y, 720);
  EXPECT_FLOAT_EQ(strip.max.x - strip.min.x, 1280);
  EXPECT_GE(strip.max.y - strip.min.y, 50);
  UiDrawList list;
  ads.Paint(list);
  EXPECT_FALSE(list.commands.empty());
  ads.HideBanner();
  EXPECT_FALSE(ads.IsBannerShown());
  for (const char* line : {"Ad: show banner (top, adaptive)", "Ad: hide banner", "Ad: banner shown? no"}) {
    EXPECT_TRUE(LogBuffer::Contains(line)) << line;
  }
}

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
