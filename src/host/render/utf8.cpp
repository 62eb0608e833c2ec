/*
 * Decodes UTF-8 strictly, one character at a time. The counting, stepping and decoding functions
 * all rest on ReadCharacter, so they agree on what is well formed. A length of 0 reports a bad
 * position, and the loops then advance one byte so that they still finish.
 */
#include "host/render/utf8.h"

namespace host {
namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms; refusing them here is why ReadCharacter checks only
  // longer sequences for that.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

namespace utf8 {

Character ReadCharacter(std::string_view text, size_t at) {
  if (at >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = SequenceLength(lead);
  if (length == 0 || at + length > text.size()) return {};
  // The mask strips the length bits from the lead byte. For E2 82 AC it leaves 2, and adding six
  // bits per following byte gives 0x82, then U+20AC.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(next)) return {};
    cp = (cp << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {};
  return {cp, length};
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterLength(text, at);
    if (length > 0) ++count;
    at += length > 0 ? length : 1;
  }
  return count;
}

size_t LastCharacterStart(std::string_view text) {
  if (text.empty()) return text.size();
  // Steps back over at most three continuation bytes, since a character has at most four bytes.
  size_t at = text.size() - 1;
  while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at])) && text.size() - at < 4) --at;
  // A malformed tail goes one byte at a time.
  return CharacterLength(text, at) == text.size() - at ? at : text.size() - 1;
}

}  // namespace utf8

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each character takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const utf8::Character character = utf8::ReadCharacter(text, at);
    out.push_back(character.codePoint);
    at += character.length > 0 ? character.length : 1;
  }
  return out;
}

}  // namespace host
