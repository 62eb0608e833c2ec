#include "level_fixture.h"

#include "host/audio/audio_clip.h"
#include "host/render/material_library.h"
#include "host/ui/canvas.h"
#include "host/ui/ui_builder.h"

namespace race_test {
namespace {

// Gives the car the fixture's own constants, so a test can tell a value left alone from one
// changed at run time.
vehicle::CarController& AddDriveModel(host::SceneObject& object) {
  auto& car = object.AddComponent<vehicle::CarController>();
  car.m_Topspeed = kSceneTopspeed;
  car.m_FullTorqueOverAllWheels = kSceneTorque;
  car.m_SteerHelper = kSceneSteerHelper;
  return car;
}

// The renderer has no mesh; tests need only its material and its object.
host::MeshRenderer& AddBody(host::Scene& scene, host::SceneObject& parent, const char* name, host::Material* look) {
  host::SceneObject& body = scene.CreateObject(name, &parent.transform());
  return body.AddComponent<host::MeshRenderer>(nullptr, look);
}

// Names and numbers cross here: car 2, with camTarget2, is on Dodge, while car 1, with camTarget,
// is on Dodge2.
void BuildVehicles(host::Scene& scene, LevelFixture& f) {
  auto& materials = scene.System<host::MaterialLibrary>();
  f.paints1 = {&materials.Create("Car1Paint1"), &materials.Create("Car1Paint2")};
  f.paints2 = {&materials.Create("Car2Paint1"), &materials.Create("Car2Paint2")};
  // In neither paint list, so any paint applied later shows up as a change.
  host::Material& unpainted = materials.Create("Primer");

  f.dodge = &scene.CreateObject("Dodge");
  f.dodge->transform().SetPosition({10, 0, 0});
  f.car2 = &AddDriveModel(*f.dodge);
  f.camTarget2 = &scene.CreateObject("DodgeCamTarget2", &f.dodge->transform());
  f.car2Body = {&AddBody(scene, *f.dodge, "Body", &unpainted), &AddBody(scene, *f.dodge, "Fenders", &unpainted)};

  f.dodge2 = &scene.CreateObject("Dodge2");
  f.dodge2->transform().SetPosition({-10, 0, 0});
  f.car1 = &AddDriveModel(*f.dodge2);
  f.camTarget = &scene.CreateObject("DodgeCamTarget", &f.dodge2->transform());
  f.car1Body = &AddBody(scene, *f.dodge2, "Body", &unpainted);

  const char* names[] = {"DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"};
  for (size_t i = 0; i < 4; ++i) {
    f.opponents[i] = &scene.CreateObject(names[i]);
    // Spaced at x 0, 5, 10 and 15. The shared turn below makes local and world offsets differ,
    // which the tour camera test depends on.
    f.opponents[i]->transform().SetPosition({static_cast<float>(i) * 5.0f, 0, 40});
    f.opponents[i]->transform().SetRotation(host::math::Euler(0, 30, 0));
    AddDriveModel(*f.opponents[i]);
    // Only opponents get an engine source; the player vehicles have none.
    f.engines[i] = &f.opponents[i]->AddComponent<host::AudioSource>();
    f.engines[i]->clip = &host::AudioClips::Engine();
    f.engines[i]->loop = true;
  }
}

void BuildCameraAndPanels(host::Scene& scene, LevelFixture& f) {
  host::SceneObject& camera = scene.CreateObject("Main Camera");
  // MainCameraOf prefers an enabled camera with this tag.
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 5, -20});
  f.camera = &camera.AddComponent<host::Camera>();
  f.follower = &camera.AddComponent<presentation::SmoothFollowAdvanced>();
  f.cameraSound = &camera.AddComponent<host::AudioSource>();
  f.cameraSound->clip = &host::AudioClips::Checkpoint();

  f.raceBounds = &scene.CreateObject("RaceBounds");
  f.env = &scene.CreateObject("Env");
  // Starts hidden so that a test can see the manager show it.
  f.env->SetActive(false);
  host::SceneObject& hud = host::MakeCanvas(scene, "HUD");
  f.pausePanel = &host::MakeElement(scene, hud, "PauseMenu");
  f.loadingScreen = &host::MakeElement(scene, hud, "LoadingScreen");
  host::SceneObject& map = host::MakeElement(scene, hud, "Minimap");
  f.minimap = &map.AddComponent<host::MinimapOverlay>();
}

void BuildManager(host::Scene& scene, LevelFixture& f) {
  // The exact name matters: a pause leaves sources on an object called GameManager unmuted, and
  // the click source is one of them.
  f.managerObject = &scene.CreateObject("GameManager");
  f.clicks = &f.managerObject->AddComponent<host::AudioSource>();
  f.clicks->clip = &host::AudioClips::Click();
  f.manager = &f.managerObject->AddComponent<race::GameManager>();
  race::GameManager& m = *f.manager;
  // Dereferences the body renderers, so BuildVehicles must have run.
  m.car1body = &f.car1Body->gameObject();
  m.car2body = {&f.car2Body[0]->gameObject(), &f.car2Body[1]->gameObject()};
  m.materialCar1 = {f.paints1[0], f.paints1[1]};
  m.materialCar2 = {f.paints2[0], f.paints2[1]};
  m.Dodge = f.dodge;
  m.Dodge2 = f.dodge2;
  m.DodgeOpponent = f.opponents[0];
  m.DodgeOpponent2 = f.opponents[1];
  m.DodgeOpponent3 = f.opponents[2];
  m.DodgeOpponent4 = f.opponents[3];
  m.DodgeCamTarget = f.camTarget;
  m.DodgeCamTarget2 = f.camTarget2;
  m.pauseMenu = f.pausePanel;
  m.raceBounds = f.raceBounds;
  m.Env = f.env;
  m.buttonClickSound = &host::AudioClips::Click();
  m.MyMapCanvas = f.minimap;

  f.pauseActions = &f.managerObject->AddComponent<race::PauseMenu>();
  f.pauseActions->loadingScreen = f.loadingScreen;
  f.pauseActions->buttonClickSound = &host::AudioClips::Click();
}

}  // namespace

LevelFixture BuildLevelFixture(host::Scene& scene) {
  LevelFixture f;
  BuildVehicles(scene, f);
  BuildCameraAndPanels(scene, f);
  BuildManager(scene, f);
  return f;
}

// The selection is static and survives a scene load. This puts back free ride with vehicle 1, the
// state expected of a first start.
void ResetSelection() {
  race::GameManager::SetModeFreeRide();
  race::GameManager::SetVehicleDodge1();
}

}  // namespace race_test
