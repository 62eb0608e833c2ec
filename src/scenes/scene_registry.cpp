#include "scenes/scene_registry.h"

namespace scenes {

void RegisterScenes(host::SceneManager& manager) {
  // The menu is an empty stage until its content is built.
  manager.Register(kMainMenu, [](host::Scene& scene) { scene.CreateObject("Main Camera"); });
}

}  // namespace scenes
