/*
 * Builds a small substitute for Level1's track and vehicles, then lays the real flow on top of it.
 * Bare objects are created under the names that the tests look up, and pointers to them go into
 * Level1Refs, which is how BuildLevel1Flow receives them. The refs must therefore be filled before
 * the flow is built, and filled again for each new scene, since they point at that scene's
 * objects.
 */
#include "flow_fixture.h"

#include <string>

#include "host/render/camera.h"
#include "host/render/material_library.h"
#include "host/render/mesh_renderer.h"
#include "race/game_manager.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace level1_flow_test {
namespace {

host::SceneObject& Vehicle(host::Scene& scene, const std::string& name, host::Vec3 at, const char* tag) {
  host::SceneObject& vehicle = scene.CreateObject(name);
  vehicle.SetTag(tag);
  vehicle.transform().SetPosition(at);
  vehicle.AddComponent<vehicle::CarController>();
  return vehicle;
}

// User control starts switched off, so that a test can see the flow turn it on.
host::SceneObject& PlayerVehicle(host::Scene& scene, const std::string& name, host::Vec3 at, const char* target) {
  host::SceneObject& vehicle = Vehicle(scene, name, at, "pick");
  vehicle.AddComponent<vehicle::CarUserControl>().SetEnabled(false);
  host::SceneObject& camTarget = scene.CreateObject(target, &vehicle.transform());
  camTarget.transform().SetLocalPosition({0, 1.2f, 0});
  host::SceneObject& body = scene.CreateObject("Body", &vehicle.transform());
  body.AddComponent<host::MeshRenderer>(nullptr, scene.System<host::MaterialLibrary>().Find("Primer"));
  return vehicle;
}

}  // namespace

void BuildStandInTrackAndVehicles(host::Scene& scene, scenes::Level1Refs& refs) {
  auto& materials = scene.System<host::MaterialLibrary>();
  // Comes before the vehicles, because PlayerVehicle looks Primer up by name for the body's
  // renderer.
  materials.Create("Primer");
  refs.materialCar1 = {&materials.Create("Vehicle1Paint1"), &materials.Create("Vehicle1Paint2")};
  refs.materialCar2 = {&materials.Create("Vehicle2Paint1"), &materials.Create("Vehicle2Paint2")};
  refs.environment = &scene.CreateObject("Env");
  refs.raceBounds = &scene.CreateObject("RaceBounds");

  // Two columns of three, pole position at the front left, everyone facing +z.
  host::SceneObject& dodge2 = PlayerVehicle(scene, "Dodge2", {-2.5f, 0, 0}, "DodgeCamTarget");
  // Both player vehicles stand on the same slot, since the selection puts just one of them on the
  // track.
  host::SceneObject& dodge = PlayerVehicle(scene, "Dodge", {-2.5f, 0, 0}, "DodgeCamTarget2");
  refs.dodge2 = &dodge2;
  refs.dodge = &dodge;
  refs.dodgeCamTarget = &dodge2.transform().Find("DodgeCamTarget")->gameObject();
  refs.dodgeCamTarget2 = &dodge.transform().Find("DodgeCamTarget2")->gameObject();
  refs.car1body = &dodge2.transform().Find("Body")->gameObject();
  refs.car2body = {&dodge.transform().Find("Body")->gameObject()};
  const host::Vec3 slots[] = {{2.5f, 0, 0}, {-2.5f, 0, -8}, {2.5f, 0, -8}, {-2.5f, 0, -16}};
  // The first opponent has no number in its name but has one in its tag: i = 0 gives DodgeOpponent
  // with enemy1, i = 1 gives DodgeOpponent2 with enemy2.
  for (size_t i = 0; i < 4; ++i) {
    host::SceneObject& opponent =
        Vehicle(scene, i == 0 ? "DodgeOpponent" : "DodgeOpponent" + std::to_string(i + 1), slots[i],
                ("enemy" + std::to_string(i + 1)).c_str());
    opponent.AddComponent<vehicle::WaypointProgressTracker>().SetEnabled(false);
    refs.opponents[i] = &opponent;
  }
  // The track part's temporary camera, which the flow takes over.
  host::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<host::Camera>();
}

void BuildFlowLevel(host::Scene& scene, scenes::Level1Refs& refs) {
  BuildStandInTrackAndVehicles(scene, refs);
  scenes::BuildLevel1Flow(scene, refs);
}

// The selection is static state that outlives a scene, so fixtures call this before and after a
// test to keep one choice from leaking into the next.
void ResetSelection() {
  race::GameManager::SetModeFreeRide();
  race::GameManager::SetVehicleDodge1();
}

}  // namespace level1_flow_test
