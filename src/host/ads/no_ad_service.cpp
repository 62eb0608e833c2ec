/*
 * Each request only writes a log line marked "ads off", so a log still shows when the game asked.
 */
#include "host/ads/no_ad_service.h"

#include "host/core/log.h"

namespace host {

void NoAdService::Initialize() { Log("Ad: initialise (ads off)"); }
void NoAdService::ShowBanner(BannerPosition, BannerSize) { Log("Ad: show banner (ads off)"); }
void NoAdService::HideBanner() { Log("Ad: hide banner (ads off)"); }
void NoAdService::ShowInterstitial() { Log("Ad: show interstitial (ads off)"); }

}  // namespace host
