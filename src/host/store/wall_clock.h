#pragma once
// The local wall clock as 100-nanosecond ticks since 00:00:00 on 1 January of year 1 (proleptic
// Gregorian), local time: a change of time zone or daylight-saving time shifts it.

#include <cstdint>

namespace host {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual uint64_t NowTicks() const = 0;

  static constexpr uint64_t kTicksPerSecond = 10'000'000;
};

// Reads the system clock in the machine's local time zone, sub-second precision kept.
class SystemWallClock final : public WallClock {
 public:
  uint64_t NowTicks() const override;
};

// Another clock shifted by a fixed number of seconds (--clock-offset, for testing and support).
class OffsetWallClock final : public WallClock {
 public:
  OffsetWallClock(const WallClock& base, double offsetSeconds) : base_(base), offsetSeconds_(offsetSeconds) {}
  uint64_t NowTicks() const override;
  void SetOffsetSeconds(double seconds) { offsetSeconds_ = seconds; }

 private:
  const WallClock& base_;
  double offsetSeconds_;
};

// A clock tests set by hand.
class FakeWallClock final : public WallClock {
 public:
  explicit FakeWallClock(uint64_t ticks = 0) : ticks_(ticks) {}
  uint64_t NowTicks() const override { return ticks_; }
  void Set(uint64_t ticks) { ticks_ = ticks; }
  void AdvanceSeconds(double seconds) { ticks_ += static_cast<uint64_t>(seconds * kTicksPerSecond); }
  void RewindSeconds(double seconds) { ticks_ -= static_cast<uint64_t>(seconds * kTicksPerSecond); }

 private:
  uint64_t ticks_;
};

// Ticks of a local calendar date and time (year 1 to 9999), for fixtures and tools.
uint64_t TicksFromLocalDate(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

}  // namespace host
