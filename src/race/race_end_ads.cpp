#include "race/race_end_ads.h"

#include <string>

#include "host/core/log.h"

namespace race {

void RaceEndAds::CountRaceEnd() {
  host::Log("change call ad value : " + std::to_string(callOnce_));
  ++callOnce_;
  host::Log("After change call ad value : " + std::to_string(callOnce_));
}

bool RaceEndAds::Update() {
  if (host::DebugLogEnabled()) host::Log("call ad is : " + std::to_string(callOnce_));
  if (callOnce_ != kDue) return false;
  callOnce_ = kDone;
  return true;
}

}  // namespace race
