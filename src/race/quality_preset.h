#pragma once
// The level's quality preset: the ten settings the level manager applies a second after scene
// start, and the start sequence and the main menu apply too.

namespace race {

void ApplyQualityPreset();

}  // namespace race
