#pragma once
// Builds the "Main Menu" scene: the showroom, the shop and chest components, the menu canvas
// with its panels, and the loading screen, wired together from assets/main_menu.toml.

#include <string>

#include "scenes/main_menu/main_menu_config.h"

namespace host {
class Scene;
}

namespace scenes {

void BuildMainMenuScene(host::Scene& scene);
void BuildMainMenuScene(host::Scene& scene, const MainMenuConfig& config);

// The store host the rate button uses: --store-host when given, else the file's setting.
std::string ChosenStoreHost(const MainMenuConfig& config);

}  // namespace scenes
