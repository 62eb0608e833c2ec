#include "host/ads/ad_commands.h"

#include "host/ads/house_ad_service.h"
#include "host/automation/script.h"
#include "host/core/services.h"

namespace host {
namespace {

// Waits for the card's close button to work, then taps it.
CommandOutcome CloseAd(const ScriptLine&) {
  auto* ads = dynamic_cast<HouseAdService*>(Services::Find<AdService>());
  if (!ads || !ads->IsInterstitialShown()) return CommandOutcome::Fail("no full-screen ad is shown");
  return CommandOutcome::Wait([ads] { return ads->CloseInterstitial(); }, "the ad's close button");
}

}  // namespace

void RegisterAdCommands() { ScriptCommands::Register("close-ad", 0, "close-ad", CloseAd); }

}  // namespace host
