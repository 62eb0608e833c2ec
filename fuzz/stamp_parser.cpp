// The reward clock's stamp text: any stored text parses or is refused, never more; a parsed
// stamp writes back as the same digits (when they were canonical) and reads back as itself; the
// countdown of any remaining time is a text of its own shape.

#include <string>

#include "fuzz_input.h"
#include "progress/reward_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const auto stamp = progress::ParseStamp(text);
  if (stamp) {
    const std::string written = progress::StampText(*stamp);
    fuzz::Require(progress::ParseStamp(written) == stamp, "a written stamp reads back as itself");
    const bool canonical = !text.empty() && (text == "0" || text[0] != '0');
    if (canonical) fuzz::Require(written == text, "canonical digits write back unchanged");
    // Any two stamps give a remaining time and, while it is not below 0, a countdown.
    const uint64_t now = *stamp ^ 0x5deece66dULL;
    const float remaining = progress::RemainingSeconds(86'400'000.0f, now, *stamp);
    if (!progress::IsReady(remaining)) {
      const std::string countdown = progress::CountdownText(remaining);
      fuzz::Require(countdown.size() > 8 && countdown[0] == ' ' && countdown.back() == 's', "countdown shape");
    }
  }
  return 0;
}
