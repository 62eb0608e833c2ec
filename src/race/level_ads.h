#pragma once
// The two requests the level makes of the ad service: the menu's banner goes when the level
// starts, and a full-screen ad may come when the game pauses or a race has ended. Either is a
// request the service may not be able to answer: no service (tests, --no-ads wired without one),
// no banner up, or no interstitial ready.

namespace host {
class AdService;
}

namespace race {

// Hides the banner if one is up. Returns whether it asked.
bool HideBannerIfShown(host::AdService* ads);
// Shows the interstitial if one is ready. Returns whether it asked.
bool ShowInterstitialIfReady(host::AdService* ads);

}  // namespace race
