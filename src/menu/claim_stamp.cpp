/*
 * Reads and writes claim times as text in the player preferences, so a chest's waiting time
 * carries over between runs.
 */
#include "menu/claim_stamp.h"

#include <string>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "progress/reward_clock.h"

namespace menu {

std::optional<uint64_t> StartingClaimStamp(std::string_view key) {
  if (host::PlayerPrefs::GetString(key, "").empty()) StampClaimNow(key);
  // Read back after the possible first stamping, so new and old stamps go through the same
  // parsing.
  const std::string stored = host::PlayerPrefs::GetString(key, "");
  host::Log("last chest open : " + stored);
  return progress::ParseStamp(stored);
}

uint64_t StampClaimNow(std::string_view key) {
  const uint64_t now = progress::NowStamp();
  host::PlayerPrefs::SetString(key, progress::StampText(now));
  return now;
}

}  // namespace menu
