// Level1, part 3: the race. The checkpoint and finish gates, the race director with its HUD
// (distance and arrow, survival timer, positions, speed cluster, on-screen driving controls,
// results panel) and the race report of automation runs. The HUD goes under the flow's HUD
// canvas; the intro and the pause actions of the flow are given the objects of this part they
// show and hide.

#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/ui/ui_builder.h"
#include "race/animation_play_at_start.h"
#include "race/pause_menu.h"
#include "race/race_complete.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/level1/level1_race_arrow.h"
#include "scenes/level1/level1_race_controls.h"
#include "scenes/level1/level1_race_gates.h"
#include "scenes/level1/level1_race_hud.h"
#include "scenes/level1/level1_race_results.h"
#include "scenes/models/model_materials.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

// Everything of this part the components are wired to.
struct RaceObjects {
  RaceGateObjects gates;
  RaceHud hud;
  DriveControls controls;
  ResultsPanel results;
  host::SceneObject* arrow = nullptr;
};

void WireDirector(race::checkpointDistance& d, const Level1Refs& refs, const RaceObjects& o) {
  d.points = o.hud.points;
  d.mobileControl = o.controls.mobileControl;
  for (host::SceneObject* gate : o.gates.checkpoints) d.checkpoints.emplace_back(gate);
  d.player = {refs.dodge2, refs.dodge};  // entry 0 is vehicle 1
  for (size_t k = 0; k < d.enemy.size(); ++k) d.enemy[k] = refs.opponents[k];
  d.directionArrow = o.arrow;
  d.disText = o.hud.disText;
  for (size_t slot = 0; slot < d.positionDisText.size(); ++slot) d.positionDisText[slot] = o.hud.positionDisText[slot];
  d.youWin = o.results.youWin;
  d.youLose = o.results.youLose;
  d.BG = o.results.BG;
  d.restart = &o.results.restart->gameObject();
  d.exit = &o.results.exit->gameObject();
  d.pause = refs.pauseButton;
  d.mobileController = o.controls.mobileController;
  d.timerText = o.hud.timerText;
  d.levelCompletePanel = o.results.levelCompletePanel;
  d.speedText = o.hud.speedText;
  d.gearText = o.hud.gearText;
  d.winCashText = o.results.winCashText;
  d.gamePlayText = o.results.gamePlayText;
  d.TotalCashText = o.results.TotalCashText;
  d.checkPointCashText = o.results.checkPointCashText;
  for (size_t k = 0; k < d.speedLights.size(); ++k) d.speedLights[k] = o.hud.speedLights[k];
}

void WireFinish(const Level1Refs& refs, const RaceObjects& o) {
  auto* finish = o.gates.finishLine->GetComponent<race::RaceComplete>();
  finish->levelCompletePanel = o.results.levelCompletePanel;
  finish->player = {refs.dodge2, refs.dodge};
}

// The flow's intro shows the arrow, the controls and the positions at the start; its pause
// actions hide the controls and the results; the results panel's buttons are theirs.
void WireFlow(const Level1Refs& refs, const RaceObjects& o) {
  if (race::AnimationPlayAtStart* intro = refs.startSequence.Get()) {
    intro->arrow = o.arrow;
    intro->mobileControl = o.controls.mobileControl;
    intro->positionPanel = o.hud.positionPanel;
  }
  host::Ref<race::PauseMenu> actions = refs.pauseActions;
  if (actions) {
    actions->mobileControls = o.controls.mobileControl;
    actions->levelComplete = o.results.levelCompletePanel;
  }
  o.results.restart->onClick.AddListener([actions] { if (actions) actions->Reset(); }, "PauseMenu.Reset");
  o.results.exit->onClick.AddListener([actions] { if (actions) actions->Exit(); }, "PauseMenu.Exit");
}

host::SceneObject& BuildDirectorObject(host::Scene& scene, const Level1Refs& refs, const RaceObjects& o) {
  host::SceneObject& object = scene.CreateObject("RaceDirector");
  WireDirector(object.AddComponent<race::checkpointDistance>(), refs, o);
  // Automation runs ask for a report; without --report it writes nothing and keeps no standings.
  auto& report = object.AddComponent<race::RaceReport>();
  const LaunchOptions& options = CurrentLaunchOptions();
  if (options.report) report.path = *options.report;
  report.seed = options.seed;
  return object;
}

host::SceneObject& HudCanvas(host::Scene& scene, const Level1Refs& refs) {
  if (host::SceneObject* canvas = refs.hudCanvas.Get()) return *canvas;
  return host::MakeCanvas(scene, "HUD", 0);  // a level built without its flow part
}

}  // namespace

void BuildLevel1Race(host::Scene& scene, Level1Refs& refs) {
  const Level1RaceConfig config = LoadLevel1RaceConfig(Level1RaceConfigFile());
  const Level1FlowConfig flow = LoadLevel1FlowConfig(Level1FlowConfigFile());
  const FlowUi ui(scene, flow);
  host::SceneObject& canvas = HudCanvas(scene, refs);

  RaceObjects o;
  o.gates = BuildRaceGates(scene, *refs.layout, config);
  o.hud = BuildRaceHud(ui, config, canvas, race::checkpointDistance::survivalRace);
  o.controls = BuildDriveControls(ui, config.hud, canvas, o.hud.points);
  o.results = BuildResultsPanel(ui, config, canvas);
  host::Material& arrowLook = SharedMaterial(scene, "Direction Arrow", flow.palette.accent);
  arrowLook.specular = 0.35f;  // lit, so its faces shade apart and show its turn
  host::Transform* camera = refs.mainCamera ? &refs.mainCamera->transform() : nullptr;
  o.arrow = &BuildDirectionArrow(scene, camera, arrowLook);

  BuildDirectorObject(scene, refs, o);
  WireFinish(refs, o);
  WireFlow(refs, o);
}

}  // namespace scenes
