#pragma once
// An ad service that only records what the game asks of it.

#include "host/ads/ad_service.h"

namespace race_test {

class FakeAdService final : public host::AdService {
 public:
  bool bannerShown = false;
  bool interstitialReady = false;
  int bannersHidden = 0;
  int interstitialsShown = 0;

  void Initialize() override {}
  bool IsBannerShown() const override { return bannerShown; }
  void ShowBanner(host::BannerPosition, host::BannerSize) override { bannerShown = true; }
  void HideBanner() override {
    bannerShown = false;
    ++bannersHidden;
  }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override { ++interstitialsShown; }
};

}  // namespace race_test
