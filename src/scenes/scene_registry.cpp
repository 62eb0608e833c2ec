#include "scenes/scene_registry.h"

#include "scenes/main_menu/main_menu_scene.h"

namespace scenes {

void RegisterScenes(host::SceneManager& manager) {
  manager.Register(kMainMenu, [](host::Scene& scene) { BuildMainMenuScene(scene); });
}

}  // namespace scenes
