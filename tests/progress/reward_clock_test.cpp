// The reward clock of the chests: stamps and their text, elapsed and remaining time in the game's
// own arithmetic, readiness and the countdown text; and the exact keys of the progress store.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "host/core/services.h"
#include "host/store/wall_clock.h"
#include "progress/keys.h"
#include "progress/reward_clock.h"

namespace {

constexpr uint64_t kSecond = host::WallClock::kTicksPerSecond;
constexpr uint64_t kMillisecond = kSecond / 1000;
// This is 738885 days after 0001-01-01, times 86400 seconds, times 10,000,000 ticks a second.
constexpr uint64_t kMidnight2024 = 638396640000000000;  // local 2024-01-01 00:00:00

TEST(RewardClockStamp, LocalDatesCountTicksSinceYearOne) {
  struct Case {
    int year, month, day, hour, minute;
    // The fraction of a second carries the ticks: 30.25 adds a quarter of kSecond, and 59.9999999
    // must land exactly on the last tick before the year 10000.
    double second;
    uint64_t ticks;
  };
  // The 60 days to 1 March 2024 are 31 for January and 29 for February. The rows for 1970 and 2100
  // are written as plain tick counts, so they do not lean on kMidnight2024.
  const Case cases[] = {
      {2024, 1, 1, 0, 0, 0, kMidnight2024},
      {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 0, 86400 * kSecond},
      {1970, 1, 1, 0, 0, 0, 621355968000000000},
      {2024, 3, 1, 0, 0, 0, kMidnight2024 + 60 * 86400 * kSecond},  // through 29 February
      {2100, 3, 1, 0, 0, 0, 662431392000000000},                    // 2100 has no 29 February
      {2024, 1, 1, 13, 45, 30.25, kMidnight2024 + (13 * 3600 + 45 * 60 + 30) * kSecond + kSecond / 4},
      {9999, 12, 31, 23, 59, 59.9999999, 3155378975999999999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::TicksFromLocalDate(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks)
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(progress::StampText(host::TicksFromLocalDate(2024, 1, 1)), "638396640000000000");
}

TEST(RewardClockStamp, NowStampReadsTheEnginesWallClock) {
  host::FakeWallClock clock(kMidnight2024);
  // Declared after the clock, so it is destroyed first and the service never points to a clock
  // that is gone.
  host::ScopedService<host::WallClock> provided(&clock);
  EXPECT_EQ(progress::NowStamp(), kMidnight2024);
  clock.AdvanceSeconds(1.5);
  // Written as 15 tenths to keep the expected value in whole numbers.
  EXPECT_EQ(progress::NowStamp(), kMidnight2024 + 15 * kSecond / 10);
}

TEST(RewardClockStamp, TextRoundTripsWithoutLeadingZeros) {
  struct Case {
    uint64_t stamp;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"}, {7, "7"}, {kMidnight2024, "638396640000000000"},
      {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress::StampText(c.stamp), c.text);
    EXPECT_EQ(progress::ParseStamp(c.text), c.stamp) << c.text;
  }
  // Parsing is looser than printing: leading zeros are accepted, but StampText does not write
  // them, so this text would not come back unchanged.
  EXPECT_EQ(progress::ParseStamp("000638396640000000000"), kMidnight2024);
}

TEST(RewardClockStamp, OnlyUnsignedDecimalTextParses) {
  // Nothing is trimmed, and no sign, prefix or fraction is taken. Overflow is refused, not
  // wrapped: 18446744073709551616 is one more than the largest value that round-trips above.
  for (const char* text : {"", "-5", "+5", "12a", " 12", "12 ", "1 2", "0x10", "1.5", "1e9", "99999999999999999999",
                           "18446744073709551616", "\xef\xbc\x91\xef\xbc\x92" /* full-width 12 */}) {
    EXPECT_EQ(progress::ParseStamp(text), std::nullopt) << '"' << text << '"';
  }
  // The explicit length keeps the zero byte inside the view. Built from the plain literal, the
  // view would end after "12" and parse.
  EXPECT_EQ(progress::ParseStamp(std::string_view("12\0", 3)), std::nullopt);
}

// Ticks are subtracted first, in unsigned arithmetic, and only then divided down to milliseconds.
// The 9999 ticks in the fourth row are one short of a millisecond and are dropped. A time before
// the stamp wraps around 2 to the power 64, so going back one tick gives the largest possible
// count, not a negative one.
TEST(RewardClockElapsed, WholeMillisecondsWrappingWhenTheClockWentBack) {
  struct Case {
    uint64_t now;
    uint64_t expected;
  };
  const uint64_t stamp = kMidnight2024;
  const Case cases[] = {
      {stamp, 0},
      {stamp + kMillisecond - 1, 0},
      {stamp + kMillisecond, 1},
      {stamp + 90 * kSecond + 5 * kMillisecond + 9999, 90005},
      {stamp - 1, std::numeric_limits<uint64_t>::max() / kMillisecond},
      {stamp - 60 * kSecond, (std::numeric_limits<uint64_t>::max() - 60 * kSecond + 1) / kMillisecond},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::ElapsedMilliseconds(c.now, stamp), c.expected) << c.now;
}

// The wait and the whole elapsed milliseconds are subtracted as floats, then divided by 1000.
// After an hour of a day's wait, 86400000 - 3600000 leaves 82800 s. Precision decides the rows
// near zero: 86400001 rounds to 86400000 and leaves 0, while 86400008 can be held exactly and
// gives -0.008.
TEST(RewardClockRemaining, SecondsLeftInSinglePrecision) {
  struct Case {
    float waitMilliseconds;
    uint64_t elapsedTicks;
    float expected;
    bool ready;
  };
  const Case cases[] = {
      {86400000.0f, 0, 86400.0f, false},
      {86400000.0f, 3600 * kSecond, 82800.0f, false},
      {86400000.0f, 86400 * kSecond, 0.0f, false},                // exactly 0 is not ready
      {600000.0f, 600 * kSecond + kMillisecond, -0.001f, true},
      {600000.0f, 600 * kSecond + kMillisecond - 1, 0.0f, false},  // a part millisecond does not count
      // Near a day, single precision steps by 8 ms: 1 ms over the wait still reads 0.
      {86400000.0f, 86400 * kSecond + kMillisecond, 0.0f, false},
      {86400000.0f, 86400 * kSecond + 8 * kMillisecond, -0.008f, true},
      {1500.0f, 2 * kSecond, -0.5f, true},
      // 16777217 ms becomes 16777216 in single precision, which is the whole wait.
      {16777216.0f, 16777217 * kMillisecond, 0.0f, false},
  };
  for (const Case& c : cases) {
    // Both times are passed in, so no wall clock has to be provided here.
    const float remaining = progress::RemainingSeconds(c.waitMilliseconds, kMidnight2024 + c.elapsedTicks, kMidnight2024);
    EXPECT_FLOAT_EQ(remaining, c.expected) << c.waitMilliseconds << " " << c.elapsedTicks;
    EXPECT_EQ(progress::IsReady(remaining), c.ready) << c.waitMilliseconds << " " << c.elapsedTicks;
  }
}

// Negative zero compares equal to zero and so is not ready, while the smallest negative float
// already is. Exactly zero means the wait is used up but not yet exceeded.
TEST(RewardClockRemaining, ReadyOnlyStrictlyBelowZero) {
  EXPECT_FALSE(progress::IsReady(0.0f));
  EXPECT_FALSE(progress::IsReady(-0.0f));
  EXPECT_FALSE(progress::IsReady(0.001f));
  EXPECT_TRUE(progress::IsReady(-0.001f));
  EXPECT_TRUE(progress::IsReady(-std::numeric_limits<float>::denorm_min()));
}

TEST(RewardClockRemaining, ClockSetBackBeforeTheStampIsReadyAtOnce) {
  host::FakeWallClock clock(kMidnight2024);
  host::ScopedService<host::WallClock> provided(&clock);
  const uint64_t stamp = progress::NowStamp();
  const float wait = 600000.0f;  // ten minutes
  clock.AdvanceSeconds(60);
  // Without a current time the functions read the provided wall clock: 600 s of wait less the 60
  // just advanced.
  EXPECT_FLOAT_EQ(progress::RemainingSeconds(wait, stamp), 540.0f);
  EXPECT_EQ(progress::ElapsedMilliseconds(stamp), 60000u);
  clock.RewindSeconds(61);  // one second before the stamp
  // One second back wraps to nearly 2 to the power 64 ticks, about 1.8e15 ms, while 2 to the power
  // 50 is about 1.1e15. Taken from the wait, this leaves a large negative number, which counts as
  // ready.
  EXPECT_GT(progress::ElapsedMilliseconds(stamp), uint64_t{1} << 50);
  EXPECT_TRUE(progress::IsReady(progress::RemainingSeconds(wait, stamp)));
}

// Hours and minutes are cut to whole numbers, and the seconds left over are rounded on their own
// without a carry, so 59.6 reads 60s and not one minute. Hours do not roll over into days: 100000
// s is 27 h, 46 min and 40 s. The leading space is part of the text.
TEST(RewardClockCountdown, HoursMinutesAndRoundedSeconds) {
  struct Case {
    float remaining;
    const char* text;
  };
  const Case cases[] = {
      {3725.4f, " 1h 02m 05s"}, {86399.7f, " 23h 59m 60s"}, {9.2f, " 0h 00m 09s"},   {59.6f, " 0h 00m 60s"},
      {3600.0f, " 1h 00m 00s"}, {0.0f, " 0h 00m 00s"},      {59.4f, " 0h 00m 59s"},   {59.5f, " 0h 00m 60s"},
      {0.5f, " 0h 00m 01s"},    {0.49f, " 0h 00m 00s"},     {600.0f, " 0h 10m 00s"},  {3599.5f, " 0h 59m 60s"},
      {100000.0f, " 27h 46m 40s"}, {360000.0f, " 100h 00m 00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::CountdownText(c.remaining), c.text) << c.remaining;
}

// Progress is stored under these strings, so a changed spelling would no longer find values saved
// under the old one. The literals are repeated here so that a change to a constant fails the test.
TEST(ProgressStoreKeys, SpellingsAreExact) {
  struct Case {
    std::string_view key;
    const char* spelling;
  };
  const Case cases[] = {
      {progress::kCoins, "Coins"},
      {progress::kEngineUgradecar1, "engineUgradecar1"},
      {progress::kTopSpeedUgradecar1, "topSpeedUgradecar1"},
      {progress::kHandlingUgradecar1, "handlingUgradecar1"},
      {progress::kEngineUgradecar2, "engineUgradecar2"},
      {progress::kTopSpeedUgradecar2, "topSpeedUgradecar2"},
      {progress::kHandlingUgradecar2, "handlingUgradecar2"},
      {progress::kCar1Material, "car1Material"},
      {progress::kCar2Material, "car2Material"},
      {progress::kMaterial2Car1, "Material2Car1"},
      {progress::kMaterial2Car2, "Material2Car2"},
      {progress::kName, "Name"},
      {progress::kAskName, "AskName"},
      {progress::kLastChestOpen, "LastChestOpen"},
      {progress::kLastChestOpen1, "LastChestOpen1"},
      {progress::kChestsOpened, "ChestsOpened"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key, c.spelling);
    // A key that is defined but left out of kAllKeys would be missed by code that goes through
    // that list.
    EXPECT_NE(std::find(progress::kAllKeys.begin(), progress::kAllKeys.end(), c.key), progress::kAllKeys.end())
        << c.spelling;
  }
  EXPECT_EQ(progress::kNameDefault, "Player");
  // Checks that the vehicle number selects the right set, with one field taken from each vehicle.
  EXPECT_EQ(progress::KeysOfVehicle(1).engine, "engineUgradecar1");
  EXPECT_EQ(progress::KeysOfVehicle(2).material2, "Material2Car2");
}

}  // namespace
