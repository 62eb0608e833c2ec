/*
 * Bakes the font's glyphs at four sizes into one shared single-channel image and finds them again
 * by size and codepoint. The constructor lists the codepoints the font has for each size, then
 * packs them all into the smallest height that fits. For a lookup, BakeFor picks the size index,
 * which Glyph and BakeSize then take. Each bake's codepoints and glyphs are parallel arrays, so
 * their order must not change separately.
 */
#include "host/render/glyph_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>

#include "host/render/font.h"

namespace host {
namespace {

// What the game writes: Latin text with accents, typographic punctuation, the euro sign,
// arrows and a few shapes for icons.
// In ascending order: glyphs are looked up by binary search.
std::vector<char32_t> GameCodepoints(char32_t limit) {
  std::vector<char32_t> cps;
  auto range = [&](char32_t from, char32_t to) {
    // The limit cuts off every later range too: with 0x7E only the first one adds anything.
    for (char32_t c = from; c <= to && c <= limit; ++c) cps.push_back(c);
  };
  range(0x20, 0x7E);
  range(0xA0, 0x17F);
  range(0x2013, 0x2026);
  range(0x20AC, 0x20AC);
  range(0x2190, 0x2193);
  range(0x2212, 0x2212);  // minus, on the settings panel's step buttons
  range(0x25A0, 0x25A1);
  range(0x25B2, 0x25BA);
  range(0x25BC, 0x25C4);
  range(0x25CF, 0x25CF);
  range(0x2605, 0x2606);
  range(0x2699, 0x2699);  // gear, the settings button
  range(0x2713, 0x2717);
  range(0xFFFD, 0xFFFD);
  return cps;
}

// A static object, so the reference handed out stays valid.
const BakedGlyph& Missing() {
  static const BakedGlyph none;
  return none;
}

}  // namespace

const GlyphAtlas& GlyphAtlas::Default() {
  static const GlyphAtlas atlas(Font::Default());
  return atlas;
}

GlyphAtlas::GlyphAtlas(const Font& font) {
  // The largest size only carries ASCII: big text is numbers and short words.
  bakes_ = {{16, 0xFFFF, {}, {}}, {32, 0xFFFF, {}, {}}, {64, 0xFFFF, {}, {}}, {128, 0x7E, {}, {}}};
  for (Bake& b : bakes_) {
    for (char32_t c : GameCodepoints(b.rangeLimit)) {
      if (font.HasGlyph(c)) b.codepoints.push_back(c);
    }
  }
  if (!font.valid()) return;
  // Each try starts over with a cleared image, at heights 1024, 2048 and 4096.
  for (int height = 1024; height <= 4096; height *= 2) {
    if (Pack(font, 2048, height)) return;
  }
}

bool GlyphAtlas::Pack(const Font& font, int width, int height) {
  pixels_.assign(static_cast<size_t>(width) * height, 0);
  stbtt_pack_context context;
  // Stride 0 means tightly packed rows; the 2 pixels of padding keep linear filtering from picking
  // up neighbouring glyphs.
  if (!stbtt_PackBegin(&context, pixels_.data(), width, height, 0, 2, nullptr)) return false;
  bool ok = true;
  for (Bake& b : bakes_) {
    std::vector<int> cps(b.codepoints.begin(), b.codepoints.end());
    std::vector<stbtt_packedchar> packed(cps.size());
    stbtt_pack_range range{};
    range.font_size = b.size;
    range.array_of_unicode_codepoints = cps.data();
    range.num_chars = static_cast<int>(cps.size());
    range.chardata_for_range = packed.data();
    if (!stbtt_PackFontRanges(&context, font.data().data(), 0, &range, 1)) ok = false;
    b.glyphs.resize(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
      const stbtt_packedchar& p = packed[i];
      // The first four values are the atlas box in pixels, the next four the quad's offsets from
      // the pen position.
      b.glyphs[i] = {p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2, true};
    }
  }
  stbtt_PackEnd(&context);
  if (!ok) return false;
  // The size is set only once everything fits, so a failed try doesn't change it.
  width_ = width;
  height_ = height;
  return true;
}

int GlyphAtlas::BakeFor(float pixelSize) const {
  for (size_t i = 0; i < bakes_.size(); ++i) {
    // Accepts up to about 5% enlargement before moving up a size: 33 pixels use the 32 bake
    // (31.35), 34 need the 64 one (32.3). This relies on ascending sizes; beyond the last, the
    // largest is stretched.
    if (bakes_[i].size >= pixelSize * 0.95f) return static_cast<int>(i);
  }
  return static_cast<int>(bakes_.size()) - 1;
}

float GlyphAtlas::BakeSize(int bake) const { return bakes_[static_cast<size_t>(bake)].size; }

const BakedGlyph& GlyphAtlas::Glyph(int bake, char32_t codepoint) const {
  const Bake& b = bakes_[static_cast<size_t>(bake)];
  auto it = std::lower_bound(b.codepoints.begin(), b.codepoints.end(), codepoint);
  // lower_bound gives the first entry not below the codepoint, so equality still has to be
  // checked.
  if (it == b.codepoints.end() || *it != codepoint || b.glyphs.empty()) return Missing();
  return b.glyphs[static_cast<size_t>(it - b.codepoints.begin())];
}

}  // namespace host
