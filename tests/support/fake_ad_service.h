#pragma once
// An ad service that records, in order, every request the game makes of it. Tests read the
// requests back (`calls`, `Count`) and set what the game may read (`bannerShown`,
// `interstitialReady`); `onCall` lets a test see the game's state at the moment of a request.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ads/ad_service.h"

namespace testing_support {

class FakeAdService final : public host::AdService {
 public:
  // The names in `calls`.
  static constexpr std::string_view kInitialize = "Initialize";
  static constexpr std::string_view kShowBannerTopAdaptive = "ShowBanner top adaptive";
  static constexpr std::string_view kShowBannerOther = "ShowBanner other";
  static constexpr std::string_view kHideBanner = "HideBanner";
  static constexpr std::string_view kShowInterstitial = "ShowInterstitial";

  bool bannerShown = false;
  bool interstitialReady = false;
  std::vector<std::string> calls;
  std::function<void(std::string_view call)> onCall;

  void Initialize() override { Record(kInitialize); }
  bool IsBannerShown() const override { return bannerShown; }
  void ShowBanner(host::BannerPosition position, host::BannerSize size) override;
  void HideBanner() override;
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override { Record(kShowInterstitial); }

  int Count(std::string_view call) const;

 private:
  void Record(std::string_view call);
};

}  // namespace testing_support
