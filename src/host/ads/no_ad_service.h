#pragma once
// --no-ads: requests are logged and nothing is ever shown or ready.

#include "host/ads/ad_service.h"

namespace host {

class NoAdService final : public AdService {
 public:
  void Initialize() override;
  bool IsBannerShown() const override { return false; }
  void ShowBanner(BannerPosition position, BannerSize size) override;
  void HideBanner() override;
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override;
};

}  // namespace host
