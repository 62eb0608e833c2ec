#pragma once
// UTF-8 to code points. Broken sequences decode as U+FFFD, one per bad byte, so a label with a
// stray byte still shows the rest of its text.

#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace host
