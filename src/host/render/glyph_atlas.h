#pragma once
// Glyph bitmaps of the default font baked into one grey-scale atlas at a few pixel sizes, done
// once per process. Text is drawn from the bake nearest above the size on screen (the largest
// bake scales up), so small labels stay sharp and big numbers stay smooth.

#include <cstdint>
#include <vector>

namespace host {

class Font;

struct BakedGlyph {
  // Atlas rectangle, pixels.
  uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Quad corners relative to the pen on the baseline at the bake's size, y down.
  float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0;
  bool present = false;
};

class GlyphAtlas {
 public:
  static const GlyphAtlas& Default();
  explicit GlyphAtlas(const Font& font);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  ///< row 0 at the top

  // Index of the bake to draw text of this height in pixels.
  int BakeFor(float pixelSize) const;
  float BakeSize(int bake) const;
  // The glyph in a bake; a code point not baked there reads as not present.
  const BakedGlyph& Glyph(int bake, char32_t codepoint) const;

 private:
  struct Bake {
    float size;
    char32_t rangeLimit;  // highest code point baked at this size
    std::vector<char32_t> codepoints;
    std::vector<BakedGlyph> glyphs;
  };
  bool Pack(const Font& font, int width, int height);

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<Bake> bakes_;
};

}  // namespace host
