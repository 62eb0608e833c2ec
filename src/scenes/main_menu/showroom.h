#pragma once
// The showroom behind the menu: a lit dusty yard with a round platform, the two player quad
// bikes with their riders on it (one shown at a time) and the camera rig that orbits the
// platform under swipes.

#include <array>
#include <vector>

#include "scenes/main_menu/main_menu_config.h"
#include "scenes/main_menu/showroom_looks.h"

namespace host {
class Material;
class Scene;
class SceneObject;
}  // namespace host

namespace menu {
class swiper;
}

namespace scenes {

struct Showroom {
  host::SceneObject* centre = nullptr;  ///< the orbit target above the platform's middle
  host::SceneObject* bike1 = nullptr;   ///< "ShowroomBike1": vehicle 1, hidden as loaded
  host::SceneObject* bike2 = nullptr;   ///< "ShowroomBike2": vehicle 2, shown as loaded
  host::SceneObject* cameraRig = nullptr;
  menu::swiper* turntable = nullptr;
  std::array<host::Material*, 2> paintsVehicle1{};  ///< paint 1, paint 2
  std::array<host::Material*, 2> paintsVehicle2{};
  host::SceneObject* body1 = nullptr;     ///< vehicle 1's painted body
  std::vector<host::SceneObject*> body2;  ///< vehicle 2's painted parts: body and both fenders
};

// Builds the showroom's objects as scene roots, in this order: atmosphere, yard, sun, bikes,
// camera rig.
Showroom BuildShowroom(host::Scene& scene, const MainMenuConfig& config, const ShowroomLooks& looks);

}  // namespace scenes
