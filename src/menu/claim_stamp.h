#pragma once
// The stored stamp of a chest's last claim. The daily calendar and the timed chest each keep
// their own under their own key ("LastChestOpen", "LastChestOpen1") and read it the same way.

#include <cstdint>
#include <optional>
#include <string_view>

namespace menu {

// The stamp under `key` as a chest starts, with the stored text in the log. The very first start
// stamps the key with now, so the first claim waits one whole waiting time. An edited stamp that
// doesn't parse gives nothing.
std::optional<uint64_t> StartingClaimStamp(std::string_view key);

// Stores a claim made now under `key`; returns its stamp.
uint64_t StampClaimNow(std::string_view key);

}  // namespace menu
