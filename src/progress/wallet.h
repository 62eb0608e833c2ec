#pragma once
// The player's coins and upgrade levels as the game reads and changes them. Sums never wrap: a
// balance stops at the largest 32-bit value. A stored negative balance (only an edited or damaged
// store can hold one) reads as 0, and a negative upgrade level as level 0, each with one log line.

#include <cstdint>
#include <string_view>

namespace progress {

// balance + amount, kept within 0 .. the largest 32-bit value.
int32_t SaturatingCoins(int64_t balance, int64_t amount);

// The balance the player has (never negative), from the running store.
int32_t StoredCoins();
// Adds (or, negative, takes away) coins: a read of the balance and a write of the new one.
void ChangeCoins(int32_t amount);
// A reward paid on its own (a finished race): one committed change of the balance.
void CreditReward(int32_t coins);

// The stored level under an upgrade key; a negative level reads as 0. Levels above the ladder are
// read as they are (the shop shows no indicator for them and sells nothing more).
int32_t StoredUpgradeLevel(std::string_view levelKey);

}  // namespace progress
