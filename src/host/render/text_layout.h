#pragma once
// Places text: measuring, line breaking and alignment inside a rectangle. Works in the caller's
// units (canvas units for the UI) with y up; glyph quads come out ready to draw.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "host/render/draw_list.h"

namespace host {

class Font;
class GlyphAtlas;

// Width of the widest line and height of all lines (line advance times line count).
// '\n' starts a new line; maxWidth > 0 also breaks lines between words to fit.
glm::vec2 MeasureTextBlock(const Font& font, std::string_view text, float size, float maxWidth = 0.0f);

struct GlyphQuad {
  glm::vec2 min{0, 0}, max{0, 0};  ///< caller's units, y up
  glm::vec2 uvMin{0, 0}, uvMax{0, 0};  ///< atlas coordinates, 0..1, v down
};

// The glyphs of `text` aligned inside `rect`. Lines wrap at the rectangle's width; text taller
// than the rectangle overflows it evenly by the anchor's rule. `unitsToPixels` picks the
// sharpest bake for the size on screen.
std::vector<GlyphQuad> LayoutText(const Font& font, const GlyphAtlas& atlas, std::string_view text,
                                  float size, const UiRect& rect, TextAnchor alignment,
                                  float unitsToPixels);

}  // namespace host
