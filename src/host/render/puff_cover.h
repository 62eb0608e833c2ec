#pragma once
// How much of a particle billboard's fragment is drawn. The frame is 8 bits per channel and the
// blend rounds each channel of each layer on its own: once alpha × (dust − ground) falls below
// half a step a channel stops moving, and each channel stops at a different layer count, so a
// thick cloud of thin puffs lands pink or green instead of dust coloured. No layer is therefore
// drawn thinner than `kMinPuffAlpha`: a thinner fragment is drawn at that floor on a matching
// share of its pixels and left out on the rest, which keeps the cloud's mean cover, and the
// rounding leaves at most half a step / floor (4 steps) per channel.
// The particle fragment shader does the same with the floor passed in as a uniform.

namespace host {

inline constexpr float kMinPuffAlpha = 0.125f;

// The alpha a fragment of straight alpha `alpha` is drawn with; `noise` is the pixel's value in
// [0, 1), different for each puff so overlapping puffs do not pick the same pixels.
float DrawnPuffAlpha(float alpha, float noise);

}  // namespace host
