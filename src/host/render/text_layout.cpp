/*
 * Breaks text into measured lines and turns them into textured quads. Both public functions go
 * through BreakLines, so measuring and drawing wrap alike for the same width. LayoutText then
 * finds the top of the block from the anchor, picks one bake for the whole text and lets EmitLine
 * walk a pen along each baseline. Since y points up, lines proceed by lowering the baseline.
 */
#include "host/render/text_layout.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "host/render/font.h"
#include "host/render/glyph_atlas.h"
#include "host/render/utf8.h"

namespace host {
namespace {

struct Line {
  std::u32string text;
  float width = 0.0f;
};

float Width(const Font& font, const std::u32string& text, float size) {
  float w = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    w += font.Advance(text[i], size);
    // Kerning belongs to a pair, so the last character adds none.
    if (i + 1 < text.size()) w += font.Kerning(text[i], text[i + 1], size);
  }
  return w;
}

// Splits a paragraph at spaces so each line fits maxWidth; a single word wider than that keeps
// its own line.
void WrapParagraph(const Font& font, const std::u32string& paragraph, float size, float maxWidth,
                   std::vector<Line>& out) {
  // Zero or less means no limit. An empty paragraph still yields a line, which keeps blank lines
  // in the height.
  if (maxWidth <= 0.0f) {
    out.push_back({paragraph, Width(font, paragraph, size)});
    return;
  }
  std::u32string current;
  size_t start = 0;
  // The equality lets a trailing space produce one last empty word, so that space stays in the
  // line. With characters 10 wide, no kerning and a limit of 50, "aa bb cc" becomes "aa bb" and
  // "cc".
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(U' ', start);
    if (end == std::u32string::npos) end = paragraph.size();
    const std::u32string word = paragraph.substr(start, end - start);
    const std::u32string candidate = current.empty() ? word : current + U' ' + word;
    // The tolerance keeps a line that fits exactly from wrapping through float rounding. The space
    // at a break goes into neither line, and a non-empty current line is required so that an
    // overlong word is not preceded by a blank one.
    if (!current.empty() && Width(font, candidate, size) > maxWidth + 1e-3f) {
      out.push_back({current, Width(font, current, size)});
      current = word;
    } else {
      current = candidate;
    }
    start = end + 1;
  }
  out.push_back({current, Width(font, current, size)});
}

std::vector<Line> BreakLines(const Font& font, std::string_view text, float size, float maxWidth) {
  std::vector<Line> lines;
  const std::u32string all = DecodeUtf8(text);
  size_t start = 0;
  while (true) {
    // A trailing newline adds an empty last line: "a\n" gives two lines, and empty text gives one.
    const size_t end = all.find(U'\n', start);
    WrapParagraph(font, all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start),
                  size, maxWidth, lines);
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool IsLeft(TextAnchor a) {
  return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
}
bool IsRight(TextAnchor a) {
  return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}
bool IsUpper(TextAnchor a) {
  return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight;
}
bool IsLower(TextAnchor a) {
  return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}

// The glyph of a bake, or of the next smaller bake that has it (big bakes hold fewer glyphs).
const BakedGlyph* FindGlyph(const GlyphAtlas& atlas, int& bake, char32_t c) {
  for (int b = bake; b >= 0; --b) {
    const BakedGlyph& g = atlas.Glyph(b, c);
    if (g.present) {
      // The caller's bake index changes with the result, because the scale must come from the bake
      // that really holds the glyph.
      bake = b;
      return &g;
    }
  }
  return nullptr;
}

// Glyph corners on whole pixels keep the bitmap unblurred when it is drawn near its bake size.
glm::vec2 SnapToPixel(glm::vec2 p, float unitsToPixels) {
  // At 2 pixels per unit, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5. Without a
  // positive scale the point stays as it is.
  return unitsToPixels > 0.0f ? glm::round(p * unitsToPixels) / unitsToPixels : p;
}

void EmitLine(const Font& font, const GlyphAtlas& atlas, const Line& line, float size, glm::vec2 pen,
              int bake, float unitsToPixels, std::vector<GlyphQuad>& out) {
  const glm::vec2 atlasSize(static_cast<float>(atlas.width()), static_cast<float>(atlas.height()));
  for (size_t i = 0; i < line.text.size(); ++i) {
    const char32_t c = font.Drawable(line.text[i]);
    int usedBake = bake;
    // A glyph with no bitmap width, or one found in no bake, emits no quad, but the pen still
    // advances below.
    if (const BakedGlyph* g = FindGlyph(atlas, usedBake, c); g && g->x1 > g->x0) {
      // Converts bake pixels to the caller's units: size 24 from a bake of 48 gives 0.5.
      const float k = size / atlas.BakeSize(usedBake);
      GlyphQuad q;
      // Baked offsets run downwards, so the bottom offset is subtracted to get the lower corner.
      // With pen y 100, offsets -20 to 4 and scale 0.5, the quad spans 98 to 110 before snapping.
      q.min = SnapToPixel({pen.x + g->xoff * k, pen.y - g->yoff2 * k}, unitsToPixels);
      // Measured from the snapped corner, so snapping moves the glyph without stretching it.
      q.max = q.min + glm::vec2(g->xoff2 - g->xoff, g->yoff2 - g->yoff) * k;
      q.uvMin = glm::vec2(g->x0, g->y0) / atlasSize;
      q.uvMax = glm::vec2(g->x1, g->y1) / atlasSize;
      out.push_back(q);
    }
    pen.x += font.Advance(c, size);
    if (i + 1 < line.text.size()) pen.x += font.Kerning(line.text[i], line.text[i + 1], size);
  }
}

}  // namespace

glm::vec2 MeasureTextBlock(const Font& font, std::string_view text, float size, float maxWidth) {
  const std::vector<Line> lines = BreakLines(font, text, size, maxWidth);
  float width = 0.0f;
  for (const Line& l : lines) width = std::max(width, l.width);
  return {width, font.LineAdvance(size) * static_cast<float>(lines.size())};
}

std::vector<GlyphQuad> LayoutText(const Font& font, const GlyphAtlas& atlas, std::string_view text,
                                  float size, const UiRect& rect, TextAnchor alignment,
                                  float unitsToPixels) {
  std::vector<GlyphQuad> quads;
  if (!font.valid() || text.empty() || size <= 0.0f) return quads;
  const float boxWidth = rect.max.x - rect.min.x;
  const std::vector<Line> lines = BreakLines(font, text, size, boxWidth);
  const float lineAdvance = font.LineAdvance(size);
  const float blockHeight = lineAdvance * static_cast<float>(lines.size());
  float top = rect.max.y;
  if (IsLower(alignment)) {
    top = rect.min.y + blockHeight;
  } else if (!IsUpper(alignment)) {
    // In a box from 0 to 100, a block 40 high starts at 70 and leaves 30 free on both sides; one
    // 120 high starts at 110 and overflows by 10 at each end.
    top = (rect.min.y + rect.max.y + blockHeight) * 0.5f;
  }
  // Bakes are chosen by size in screen pixels, not in the caller's units.
  const int bake = atlas.BakeFor(size * unitsToPixels);
  float baseline = top - font.Ascent(size);
  for (const Line& line : lines) {
    float x = rect.min.x;
    if (IsRight(alignment)) {
      x = rect.max.x - line.width;
    } else if (!IsLeft(alignment)) {
      x = (rect.min.x + rect.max.x - line.width) * 0.5f;
    }
    EmitLine(font, atlas, line, size, {x, baseline}, bake, unitsToPixels, quads);
    baseline -= lineAdvance;
  }
  return quads;
}

}  // namespace host
