/*
 * Decodes UTF-8 just far enough to check and measure characters. CharacterLength does the
 * validation, and the other two functions step through text by its result, treating 0 as a
 * malformed byte.
 */
#include "host/ui/utf8.h"

namespace host::utf8 {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t CharacterLength(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  unsigned codePoint = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Reject overlong forms, surrogates and values past the last code point.
  static constexpr unsigned kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is refused.
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return 0;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
  return length;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterLength(text, at);
    if (length == 0) {
      // Moving one byte on keeps the loop from sticking at a malformed byte.
      ++at;
      continue;
    }
    ++count;
    at += length;
  }
  return count;
}

// Steps back over at most three continuation bytes, then accepts the start only if the character
// there ends exactly at the end of the text.
size_t LastCharacterStart(std::string_view text) {
  if (text.empty()) return text.size();
  size_t at = text.size() - 1;
  while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at])) && text.size() - at < 4) --at;
  // A malformed tail goes one byte at a time.
  return CharacterLength(text, at) == text.size() - at ? at : text.size() - 1;
}

}  // namespace host::utf8
