/*
 * Measures how long ago a stored stamp was made and how much of a wait is left. A stamp goes out
 * through StampText and comes back through ParseStamp; RemainingSeconds turns it into seconds,
 * which IsReady tests and CountdownText formats. The overloads that take now do the arithmetic
 * without reading the clock, and the shorter ones supply NowStamp.
 */
#include "progress/reward_clock.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/core/services.h"
#include "host/store/wall_clock.h"

namespace progress {
namespace {

constexpr uint64_t kTicksPerMillisecond = 10000;

// Truncation toward zero, saturated so that no float is out of range for an int.
int TruncateToInt(float value) {
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
  // The largest int rounds up to 2147483648 as a float, so the test below has to be >=: casting
  // that value to int would be undefined.
  constexpr float kHighest = static_cast<float>(std::numeric_limits<int>::max());
  if (std::isnan(value)) return 0;
  if (value <= kLowest) return std::numeric_limits<int>::min();
  if (value >= kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// The "00" pattern: at least two digits, leading zeros, sign in front.
void AppendTwoDigits(std::string& text, long long value) {
  if (value < 0) text += '-';
  const std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) text += '0';
  text += digits;
}

}  // namespace

uint64_t NowStamp() { return host::Services::Get<host::WallClock>().NowTicks(); }

std::string StampText(uint64_t stamp) { return std::to_string(stamp); }

std::optional<uint64_t> ParseStamp(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Signs, spaces and any other non-digit reject the whole text, so from_chars is left with only
  // the overflow case to report.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large
  return value;
}

uint64_t ElapsedMilliseconds(uint64_t now, uint64_t stamp) {
  return (now - stamp) / kTicksPerMillisecond;  // wraps when the clock went back before the stamp
}

uint64_t ElapsedMilliseconds(uint64_t stamp) { return ElapsedMilliseconds(NowStamp(), stamp); }

// The wait is in milliseconds and the result in seconds: a wait of 5000 with 2000 elapsed leaves
// 3. Once the wait is over the result goes negative.
float RemainingSeconds(float waitMilliseconds, uint64_t now, uint64_t stamp) {
  const auto elapsed = static_cast<float>(static_cast<double>(ElapsedMilliseconds(now, stamp)));
  return (waitMilliseconds - elapsed) / 1000.0f;
}

float RemainingSeconds(float waitMilliseconds, uint64_t stamp) {
  return RemainingSeconds(waitMilliseconds, NowStamp(), stamp);
}

// Exactly 0 still counts as waiting.
bool IsReady(float remainingSeconds) { return remainingSeconds < 0.0f; }

// For 3725 the hours are 1, the rest is 125, the minutes are 2 and the seconds 5, giving " 1h 02m
// 05s". The leading space is part of the text.
std::string CountdownText(float remainingSeconds) {
  const int hours = TruncateToInt(remainingSeconds) / 3600;
  const float rest = remainingSeconds - static_cast<float>(hours * 3600);
  const int minutes = TruncateToInt(rest) / 60;
  const float seconds = std::fmod(rest, 60.0f);
  std::string text = " ";
  text += std::to_string(hours);
  text += "h ";
  AppendTwoDigits(text, minutes);
  text += "m ";
  AppendTwoDigits(text, std::llround(seconds));
  text += 's';
  return text;
}

}  // namespace progress
