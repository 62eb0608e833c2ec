/*
 * Decodes a colour string pair by pair into a local colour, handing it over only once every digit
 * has passed.
 */
#include "scenes/config/hex_color.h"

#include <cstddef>

namespace scenes {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(std::string_view text, host::Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text.front() != '#') return false;
  host::Color parsed{0, 0, 0, 1};
  // Three passes for 7 characters, four for 9; without the fourth, alpha keeps its initial 1.
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, about 0.502.
    parsed[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = parsed;
  return true;
}

}  // namespace scenes
