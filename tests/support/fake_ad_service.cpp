/*
 * Banner requests update the shown flag before they are recorded, so an `onCall` hook already sees
 * the new state.
 */
#include "support/fake_ad_service.h"

#include <algorithm>

namespace testing_support {

void FakeAdService::ShowBanner(host::BannerPosition position, host::BannerSize size) {
  const bool topAdaptive = position == host::BannerPosition::Top && size == host::BannerSize::Adaptive;
  bannerShown = true;
  Record(topAdaptive ? kShowBannerTopAdaptive : kShowBannerOther);
}

void FakeAdService::HideBanner() {
  bannerShown = false;
  Record(kHideBanner);
}

int FakeAdService::Count(std::string_view call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeAdService::Record(std::string_view call) {
  // Stored before the hook runs, so a Count made inside the hook includes the current request.
  calls.emplace_back(call);
  if (onCall) onCall(call);
}

}  // namespace testing_support
