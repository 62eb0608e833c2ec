#pragma once
// The one UTF-8 reader of the engine: text layout decodes labels with it, text entry walks and
// counts whole characters with it. A byte that does not start a well-formed character (a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate, a value past
// U+10FFFF) is one bad byte: layout shows it as U+FFFD, text entry skips it.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

namespace utf8 {

struct Character {
  char32_t codePoint = kReplacementCharacter;
  size_t length = 0;  // bytes; 0 when the bytes at the position do not form a character
};

Character ReadCharacter(std::string_view text, size_t at);
// Length in bytes of the well-formed character starting at text[at]; 0 when there is none.
inline size_t CharacterLength(std::string_view text, size_t at) { return ReadCharacter(text, at).length; }
// Number of well-formed characters; malformed bytes are not counted.
size_t CountCharacters(std::string_view text);
// Byte offset of the start of the last character, or text.size() when empty.
size_t LastCharacterStart(std::string_view text);

}  // namespace utf8
}  // namespace host
