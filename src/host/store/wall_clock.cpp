#include "host/store/wall_clock.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace host {
namespace {

constexpr uint64_t kTicksPerDay = 86'400ULL * WallClock::kTicksPerSecond;

// Whole days from 0001-01-01 to the date, proleptic Gregorian.
int64_t DaysSinceYearOne(int year, int month, int day) {
  namespace chrono = std::chrono;
  constexpr chrono::sys_days kYearOne = chrono::year{1} / chrono::January / 1;
  const chrono::sys_days date =
      chrono::year{year} / chrono::month{static_cast<unsigned>(month)} / chrono::day{static_cast<unsigned>(day)};
  return (date - kYearOne).count();
}

}  // namespace

uint64_t TicksFromLocalDate(int year, int month, int day, int hour, int minute, double second) {
  assert(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
  const auto days = static_cast<uint64_t>(DaysSinceYearOne(year, month, day));
  const uint64_t wholeMinutes = static_cast<uint64_t>(hour) * 60 + static_cast<uint64_t>(minute);
  const auto secondTicks = static_cast<uint64_t>(std::llround(second * WallClock::kTicksPerSecond));
  return days * kTicksPerDay + wholeMinutes * 60 * WallClock::kTicksPerSecond + secondTicks;
}

uint64_t SystemWallClock::NowTicks() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Re-read the zone each time, so a change of time zone or daylight-saving time shows at once.
  tzset();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const uint64_t wholeSeconds =
      TicksFromLocalDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
  return wholeSeconds + static_cast<uint64_t>(now.tv_nsec) / 100;
}

uint64_t OffsetWallClock::NowTicks() const {
  const uint64_t base = base_.NowTicks();
  const double offsetTicks = std::round(offsetSeconds_ * kTicksPerSecond);
  if (!(offsetTicks == offsetTicks)) return base;  // NaN: no shift
  // The shifted clock stays between year 1 and the last tick a stamp can hold.
  constexpr double kLast = static_cast<double>(std::numeric_limits<uint64_t>::max());
  if (offsetTicks >= 0) {
    // Doubles near 2^64 are 4096 ticks apart: stop short of the end by that much.
    const double room = kLast - static_cast<double>(base) - 4096.0;
    return offsetTicks >= room ? std::numeric_limits<uint64_t>::max() : base + static_cast<uint64_t>(offsetTicks);
  }
  if (-offsetTicks >= static_cast<double>(base)) return 0;
  return base - static_cast<uint64_t>(-offsetTicks);
}

}  // namespace host
