#pragma once
#include "host/core/scene_manager.h"

namespace scenes {

inline constexpr const char* kMainMenu = "Main Menu";
inline constexpr const char* kLevel1 = "Level1";

// Registers the builders of every scene of the game.
void RegisterScenes(host::SceneManager& manager);

}  // namespace scenes
