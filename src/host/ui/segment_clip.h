#pragma once
// Clips a line segment to a rectangle (Liang-Barsky), for maps and graphs drawn inside a box.

#include "host/math/math.h"
#include "host/render/draw_list.h"

namespace host {

// Shortens a..b to the part inside `rect`; false when no part is inside.
bool ClipSegment(const UiRect& rect, Vec2& a, Vec2& b);

}  // namespace host
