#pragma once
// Colours as the designers write them in the scene data files.

#include <string_view>

#include "host/ui/color.h"

namespace scenes {

// "#RRGGBB" or "#RRGGBBAA"; `out` is left as it is when the text is neither.
bool ParseHexColor(std::string_view text, host::Color& out);

}  // namespace scenes
