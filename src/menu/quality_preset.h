#pragma once
// The game's quality preset: the same ten rendering settings, in the same order, that the
// level manager applies one second into a level. The menu applies it one second after it opens.

namespace menu {

void ApplyQualityPreset();

}  // namespace menu
