// When the interstitial after a race is due, and the level's two ad requests.

#include "race/race_end_ads.h"

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "race/level_ads.h"
#include "support/fake_ad_service.h"

namespace race {
namespace {

using testing_support::FakeAdService;

TEST(RaceEndAdsTest, OneRaceEndOverBothSlotsMakesItDueOnceOnTheNextLook) {
  int callOnce = 0;
  RaceEndAds ads(callOnce);
  EXPECT_FALSE(ads.Update());  // racing: nothing due
  ads.CountRaceEnd();
  EXPECT_FALSE(ads.Update());  // half counted: the other slot is still to come
  ads.CountRaceEnd();
  EXPECT_EQ(callOnce, RaceEndAds::kDue);
  EXPECT_TRUE(ads.Update());
  EXPECT_EQ(callOnce, RaceEndAds::kDone);
  EXPECT_FALSE(ads.Update());
  EXPECT_EQ(callOnce, RaceEndAds::kDone);
}

TEST(RaceEndAdsTest, ARaceEndedTwiceCountsPastTheMarkAndGetsNone) {
  int callOnce = 0;
  RaceEndAds ads(callOnce);
  for (int k = 0; k < 4; ++k) ads.CountRaceEnd();
  EXPECT_FALSE(ads.Update());
  EXPECT_EQ(callOnce, 4);
}

TEST(RaceEndAdsTest, TheCountIsLoggedAroundEachStepAndEachLookOnTheDebugLog) {
  host::LogBuffer::Clear();
  host::SetDebugLog(true);
  int callOnce = 0;
  RaceEndAds ads(callOnce);
  ads.CountRaceEnd();
  ads.Update();
  host::SetDebugLog(false);
  ads.Update();
  EXPECT_EQ(host::LogBuffer::Count("change call ad value : 0"), 1u);
  EXPECT_EQ(host::LogBuffer::Count("After change call ad value : 1"), 1u);
  EXPECT_EQ(host::LogBuffer::Count("call ad is : 1"), 1u);  // the second look was not on the debug log
}

TEST(LevelAdsTest, RequestsGoOnlyWhenTheServiceCanAnswerThem) {
  struct Case {
    bool bannerShown;
    bool interstitialReady;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    FakeAdService ads;
    ads.bannerShown = c.bannerShown;
    ads.interstitialReady = c.interstitialReady;
    EXPECT_EQ(HideBannerIfShown(&ads), c.bannerShown);
    EXPECT_EQ(ShowInterstitialIfReady(&ads), c.interstitialReady);
    EXPECT_EQ(ads.Count(FakeAdService::kHideBanner), c.bannerShown ? 1 : 0);
    EXPECT_EQ(ads.Count(FakeAdService::kShowInterstitial), c.interstitialReady ? 1 : 0);
  }
  EXPECT_FALSE(HideBannerIfShown(nullptr));
  EXPECT_FALSE(ShowInterstitialIfReady(nullptr));
}

}  // namespace
}  // namespace race
