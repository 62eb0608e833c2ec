#pragma once
// Coin labels: each menu component refreshes its own labels from the stored "Coins" at its own
// moments (at start, after a purchase or a claim); labels of other components keep their text
// until their owners refresh them.

#include <string>
#include <vector>

#include "host/core/object.h"
#include "host/ui/text.h"

namespace menu {

// The stored balance in plain decimal digits.
std::string StoredCoinsText();
void ShowStoredCoins(const std::vector<host::Ref<host::Text>>& labels);

}  // namespace menu
