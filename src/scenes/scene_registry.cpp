#include "scenes/scene_registry.h"

#include "scenes/ad_pacing.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/main_menu/main_menu_scene.h"

namespace scenes {

void RegisterScenes(host::SceneManager& manager) {
  // The ad service exists by the time the first scene is built; whichever scene comes first
  // sets the pacing.
  manager.Register(kMainMenu, [](host::Scene& scene) {
    ApplyAdPacing();
    BuildMainMenuScene(scene);
  });
  manager.Register(kLevel1, [](host::Scene& scene) {
    ApplyAdPacing();
    BuildLevel1Scene(scene);
  });
}

}  // namespace scenes
