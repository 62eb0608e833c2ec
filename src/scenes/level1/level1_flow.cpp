// Level1, part 2: the level flow. The object named "GameManager" with the level manager, the
// pause menu actions and the click source; the main camera with the chase camera and the tour
// ride's free look; the intro cameras, the flash at their cuts and the start sequence that runs
// them; the HUD canvas with the minimap, the pause button and the go sign; the pause menu and
// the loading screen.

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/ui/minimap_overlay.h"
#include "race/animation_play_at_start.h"
#include "race/game_manager.h"
#include "race/pause_menu.h"
#include "scenes/level1/level1_flow_cameras.h"
#include "scenes/level1/level1_flow_hud.h"
#include "scenes/level1/level1_flow_overlays.h"
#include "scenes/level1/level1_parts.h"

namespace scenes {
namespace {

// The objects of this part that the components below are wired to.
struct FlowObjects {
  host::Camera* camera = nullptr;
  IntroCameras intro;
  host::SceneObject* flash = nullptr;
  FlowHud hud;
  PauseMenuWidgets pause;
  host::SceneObject* loading = nullptr;
};

void WireLevelManager(race::GameManager& m, const Level1Refs& refs, const FlowObjects& o) {
  m.car1body = refs.car1body;
  m.car2body = refs.car2body;
  m.materialCar1 = {refs.materialCar1[0], refs.materialCar1[1]};
  m.materialCar2 = {refs.materialCar2[0], refs.materialCar2[1]};
  m.Dodge = refs.dodge;
  m.Dodge2 = refs.dodge2;
  m.DodgeOpponent = refs.opponents[0];
  m.DodgeOpponent2 = refs.opponents[1];
  m.DodgeOpponent3 = refs.opponents[2];
  m.DodgeOpponent4 = refs.opponents[3];
  m.DodgeCamTarget = refs.dodgeCamTarget;
  m.DodgeCamTarget2 = refs.dodgeCamTarget2;
  m.pauseMenu = o.pause.panel;
  m.raceBounds = refs.raceBounds;
  m.Env = refs.environment;
  m.buttonClickSound = &host::AudioClips::Click();
  m.MyMapCanvas = o.hud.minimap;
}

host::SceneObject& BuildManagerObject(host::Scene& scene, const Level1Refs& refs, const FlowObjects& o) {
  host::SceneObject& object = scene.CreateObject(race::GameManager::kUnmutedObjectName);
  auto& clicks = object.AddComponent<host::AudioSource>();
  clicks.clip = &host::AudioClips::Click();
  clicks.playOnAwake = false;
  WireLevelManager(object.AddComponent<race::GameManager>(), refs, o);
  auto& actions = object.AddComponent<race::PauseMenu>();
  actions.loadingScreen = o.loading;
  actions.buttonClickSound = &host::AudioClips::Click();
  return object;
}

race::AnimationPlayAtStart& BuildStartSequence(host::Scene& scene, const Level1Refs& refs, const FlowObjects& o) {
  auto& intro = scene.CreateObject("StartSequence").AddComponent<race::AnimationPlayAtStart>();
  intro.camera1 = o.intro.flyover;
  intro.camera2 = o.intro.sweep;
  intro.cameraSwitch = o.flash;
  intro.positionCamera = o.hud.positionCamera;
  intro.enemyCar1 = refs.opponents[0];
  intro.enemyCar2 = refs.opponents[1];
  intro.enemyCar3 = refs.opponents[2];
  intro.enemyCar4 = refs.opponents[3];
  intro.go = o.hud.go;
  intro.player = {refs.dodge, refs.dodge2};
  return intro;
}

// Buttons call the components through checked references: a press after the scene is gone
// does nothing.
void BindButtons(const FlowObjects& o, race::GameManager& manager, race::PauseMenu& actions) {
  host::Ref<race::GameManager> m = &manager;
  host::Ref<race::PauseMenu> a = &actions;
  o.hud.pauseButton->onClick.AddListener([m] { if (m) m->PauseGame(); }, "GameManager.PauseGame");
  o.pause.resume->onClick.AddListener([m] { if (m) m->ResumeGame(); }, "GameManager.ResumeGame");
  o.pause.restart->onClick.AddListener([a] { if (a) a->Reset(); }, "PauseMenu.Reset");
  o.pause.exit->onClick.AddListener([a] { if (a) a->Exit(); }, "PauseMenu.Exit");
}

}  // namespace

void BuildLevel1Flow(host::Scene& scene, Level1Refs& refs) {
  const Level1FlowConfig config = LoadLevel1FlowConfig(Level1FlowConfigFile());
  const FlowUi ui(scene, config);

  FlowObjects o;
  o.camera = &BuildMainCamera(scene, refs);
  o.intro = BuildIntroCameras(scene, refs, config.intro);
  AddTourFreeLook(*o.camera, o.intro);
  o.hud = BuildFlowHud(ui, refs);
  o.pause = BuildPauseMenuPanel(ui);
  o.flash = &BuildCameraFlash(ui);
  o.loading = &BuildLoadingScreen(ui);

  host::SceneObject& managerObject = BuildManagerObject(scene, refs, o);
  auto& manager = *managerObject.GetComponent<race::GameManager>();
  auto& actions = *managerObject.GetComponent<race::PauseMenu>();
  auto& intro = BuildStartSequence(scene, refs, o);
  BindButtons(o, manager, actions);

  refs.gameManager = &managerObject;
  refs.mainCamera = o.camera;
  refs.hudCanvas = o.hud.canvas;
  refs.pauseButton = &o.hud.pauseButton->gameObject();
  refs.pauseMenu = o.pause.panel;
  refs.loadingScreen = o.loading;
  refs.startSequence = &intro;
  refs.pauseActions = &actions;
}

}  // namespace scenes
