#pragma once
// Draw commands made in one call, for things that paint straight into the draw list rather than
// through scene objects (the house ads, the frame-rate read-out).

#include <string>

#include "host/ui/color.h"
#include "host/render/draw_list.h"

namespace host {

UiDrawCommand QuadCommand(const UiRect& rect, const Color& color, float cornerRadius = 0);
UiDrawCommand LabelCommand(const UiRect& rect, std::string text, float size, const Color& color,
                           TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace host
