#pragma once
// How far out a dust puff changes the frame at all. The particle shader gives a puff's pixel at
// r (a fraction of its radius) the blend weight a·(1 − r²)², a the puff's alpha: out towards its
// rim the weight falls below half a step of the frame's colour channels, and a blend with such
// a weight rounds back to the pixel it started from. The biggest puffs are the oldest and the
// faintest, so a good part of their circle changes nothing; on a software rasteriser each of
// those pixels costs as much as one that does.

namespace host {

// The blend weight a puff's shader gives its pixel at `r` of its radius.
float PuffBlendWeight(float alpha, float r);

// A blend weight below this leaves a channel of `bits` bits as it was, whatever the two colours:
// it moves the channel by less than half a step, kept a tenth short of that so that the
// rasteriser's own rounding of the weight stays on the safe side.
float UnseenBlendWeight(int bits);

// The fraction of its radius within which a puff of `alpha` can change a pixel: every pixel
// further out has a weight below `unseenWeight`. 1 for a threshold of 0, 0 for a puff too faint
// to change any pixel.
float PuffReach(float alpha, float unseenWeight);

}  // namespace host
