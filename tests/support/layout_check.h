#pragma once
// For the layout tests: named rectangles on the canvas, each to lie on the screen and clear of
// every other (edges that meet are fine).

#include <string>
#include <utility>
#include <vector>

#include "host/math/math.h"
#include "host/render/draw_list.h"

namespace testing_support {

using NamedRects = std::vector<std::pair<std::string, host::UiRect>>;

// One gtest failure per element off the canvas and per pair that overlaps, naming `where`.
void ExpectOnScreenAndApart(const NamedRects& rects, host::Vec2 canvas, const std::string& where);

}  // namespace testing_support
