#pragma once
// Colours of the user interface: straight-alpha RGBA, each channel 0..1.

#include <glm/vec4.hpp>

#include "host/core/field_sink.h"

namespace host {

using Color = glm::vec4;

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

// Dumps write a colour as [r, g, b, a].
inline void WriteValue(FieldSink& out, const Color& c) {
  out.BeginArray();
  for (int i = 0; i < 4; ++i) out.Number(c[i]);
  out.EndArray();
}

}  // namespace host
