#pragma once
// Just enough UTF-8 for text entry: walking whole characters (code points) and counting them.

#include <cstddef>
#include <string>
#include <string_view>

namespace host::utf8 {

// Length in bytes of the well-formed character starting at text[at]; 0 when the bytes there do
// not form one (a stray continuation byte, a truncated sequence, an overlong form).
size_t CharacterLength(std::string_view text, size_t at);
// Number of well-formed characters; malformed bytes are not counted.
size_t CountCharacters(std::string_view text);
// Byte offset of the start of the last character, or text.size() when empty.
size_t LastCharacterStart(std::string_view text);

}  // namespace host::utf8
