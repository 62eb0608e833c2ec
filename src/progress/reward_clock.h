#pragma once
// The reward clock of the chests: time stamps of the wall clock, their stored text form, elapsed
// and remaining time in the game's own arithmetic, and the countdown text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progress {

uint64_t NowStamp();                                     // from the engine's wall clock
std::string StampText(uint64_t stamp);                   // decimal digits, no sign or leading zeros
std::optional<uint64_t> ParseStamp(std::string_view text);  // unsigned decimal only
uint64_t ElapsedMilliseconds(uint64_t stamp);            // (now - stamp) wrapping, / 10000
uint64_t ElapsedMilliseconds(uint64_t now, uint64_t stamp);
float RemainingSeconds(float waitMilliseconds, uint64_t stamp);
float RemainingSeconds(float waitMilliseconds, uint64_t now, uint64_t stamp);
bool IsReady(float remainingSeconds);                    // strictly below 0
std::string CountdownText(float remainingSeconds);       // " 1h 02m 05s"

}  // namespace progress
