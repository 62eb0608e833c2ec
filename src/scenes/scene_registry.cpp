#include "scenes/scene_registry.h"

#include "scenes/level1/level1_scene.h"
#include "scenes/main_menu/main_menu_scene.h"

namespace scenes {

void RegisterScenes(host::SceneManager& manager) {
  manager.Register(kMainMenu, [](host::Scene& scene) { BuildMainMenuScene(scene); });
  manager.Register(kLevel1, [](host::Scene& scene) { BuildLevel1Scene(scene); });
}

}  // namespace scenes
