#include "race/level_ads.h"

#include "host/ads/ad_service.h"

namespace race {

bool HideBannerIfShown(host::AdService* ads) {
  if (!ads || !ads->IsBannerShown()) return false;
  ads->HideBanner();
  return true;
}

bool ShowInterstitialIfReady(host::AdService* ads) {
  if (!ads || !ads->IsInterstitialReady()) return false;
  ads->ShowInterstitial();
  return true;
}

}  // namespace race
