/*
 * Keeps the coin balance and upgrade levels in host::PlayerPrefs, with no copy in memory. A change
 * runs from StoredCoins through SaturatingCoins to one write, so a damaged negative balance is
 * replaced by a valid one at the next change. The reads themselves never repair the store.
 */
#include "progress/wallet.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/store/key_value_store.h"
#include "progress/keys.h"

namespace progress {
namespace {

// Logs an out-of-range value once per key and value, not at every read of a label.
void LogOnce(std::string_view key, int32_t stored, std::string_view readsAs) {
  static std::map<std::string, int32_t, std::less<>> logged;
  const auto it = logged.find(key);
  // Just the latest value is kept per key, so a key going from -1 to -2 logs again.
  if (it != logged.end() && it->second == stored) return;
  logged.insert_or_assign(std::string(key), stored);
  host::LogWarning(fmt::format("Stored {} {} is out of range; it reads as {}", key, stored, readsAs));
}

}  // namespace

int32_t SaturatingCoins(int64_t balance, int64_t amount) {
  // Summed in 64 bits so the clamp sees the true total: 2147483000 + 1000 gives 2147484000 and is
  // stored as 2147483647. A balance of 30 with amount -50 gives 0.
  const int64_t sum = std::max<int64_t>(balance, 0) + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int32_t StoredCoins() {
  const int32_t stored = host::PlayerPrefs::GetInt(kCoins, 0);
  if (stored >= 0) return stored;
  LogOnce(kCoins, stored, "0");
  return 0;
}

void ChangeCoins(int32_t amount) { host::PlayerPrefs::SetInt(kCoins, SaturatingCoins(StoredCoins(), amount)); }

void CreditReward(int32_t coins) {
  // Declared before the change so that both the read and the write fall within its lifetime.
  host::StoreTransaction reward;
  ChangeCoins(coins);
}

int32_t StoredUpgradeLevel(std::string_view levelKey) {
  const int32_t stored = host::PlayerPrefs::GetInt(levelKey, 0);
  if (stored >= 0) return stored;
  LogOnce(levelKey, stored, "level 0");
  return 0;
}

}  // namespace progress
