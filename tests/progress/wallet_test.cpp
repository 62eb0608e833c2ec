// Coins never wrap and never go below zero, whatever the store holds.

#include "progress/wallet.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "progress/keys.h"
#include "support/test_engine.h"

namespace {

// Taken from the type, so the rows near the limit, such as kMax - 10, follow the width of the
// 32-bit result.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The two inputs are 64-bit like the sums they form, and the result is a 32-bit balance.
struct Sum {
  int64_t balance;
  int64_t amount;
  int32_t expected;
};

TEST(Wallet, SumsSaturateAtTheLimitsOfABalance) {
  // The rows at kMax - 10 sit on both sides of the limit: adding 10 lands on it exactly, adding 11
  // is cut back to it. The row -40 and 50 gives 50 and not 10, because the balance is raised to
  // zero before the amount is added.
  const Sum sums[] = {
      {100, 50, 150},
      {kMax, 50, kMax},           // would wrap to -2147483599
      {kMax - 10, 10, kMax},
      {kMax - 10, 11, kMax},
      {2'000'000'000, 1'000'000'000, kMax},
      {300, -200, 100},
      {100, -200, 0},
      {-40, 50, 50},              // a negative balance counts as none
      {std::numeric_limits<int32_t>::min(), -1, 0},
  };
  for (const Sum& sum : sums) {
    EXPECT_EQ(progress::SaturatingCoins(sum.balance, sum.amount), sum.expected) << sum.balance << " + " << sum.amount;
  }
}

TEST(Wallet, ChangesOfTheStoredBalanceSaturateAndANegativeOneReadsAsZeroOnceLogged) {
  testing_support::TestEngine engine;
  engine.store().SetInt(progress::kCoins, kMax - 20);
  progress::ChangeCoins(50);
  EXPECT_EQ(engine.store().GetInt(progress::kCoins), kMax);

  engine.store().SetInt(progress::kCoins, -7);
  EXPECT_EQ(progress::StoredCoins(), 0);
  // The second read must give the same zero without logging again, which the count of lines below
  // checks.
  EXPECT_EQ(progress::StoredCoins(), 0);
  int lines = 0;
  for (const auto& line : host::LogBuffer::Lines()) lines += line == "Stored Coins -7 is out of range; it reads as 0";
  EXPECT_EQ(lines, 1);
  // The stored -7 counts as zero here too, so the result is 100 and not 93.
  progress::ChangeCoins(100);
  EXPECT_EQ(engine.store().GetInt(progress::kCoins), 100);
}

}  // namespace
