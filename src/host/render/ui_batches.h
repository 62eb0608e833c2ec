#pragma once
// The interface's commands grouped for drawing by two shaders, shapes (a distance field) and
// glyphs (the atlas), without changing what any pixel sees. One shader for both pays, on a
// software rasteriser, for the atlas's texture read on every shape pixel too (a third of the
// interface pass at the results panel), as both sides of its branch run. Each group is one
// draw; a command may move into an earlier group of its kind as long as no command it overlaps
// moves past it, so every pixel still gets its commands in list order.

#include <cstddef>
#include <vector>

#include "host/render/ui_visible_parts.h"

namespace host {

enum class UiShader { Shape, Glyph };

struct UiPiece {
  UiShader shader;
  PixelBox box;  // every pixel the command's triangles can touch lies inside
};

struct UiBatch {
  UiShader shader;
  std::vector<size_t> pieces;  // indices into the pieces, in list order
};

// Batches in drawing order: each piece goes into the first batch of its shader that comes no
// earlier than the last batch holding a piece it overlaps (boxes sharing area or an edge),
// and into a new batch at the end when there is none.
std::vector<UiBatch> BatchByShader(const std::vector<UiPiece>& pieces);

}  // namespace host
