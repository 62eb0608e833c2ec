/*
 * Builds a race scene in code and wires it to the race director, so that tests can drive it frame
 * by frame. StartRace sets the static rule flags, then loads a scene whose callback, BuildScene,
 * creates vehicles, gates and director and has BuildHud fill in the display references; one frame
 * then runs the scene start. The placing helpers work from the static checkpoint index, while
 * Torque, LitLights and LabelTexts read back what the director did. The mode, vehicle and rule
 * statics are shared by the tests of a process, so the constructor and destructor set them to
 * known values.
 */
#include "director_fixture.h"

#include "host/core/log.h"
#include "host/core/time.h"
#include "race/game_manager.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace director_tests {
namespace {

// Parenting matters for the visibility checks: Shown and LabelShown ask for activeInHierarchy, so
// an object counts as shown only while its parents are active too.
host::SceneObject& Child(host::Scene& scene, host::SceneObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

host::Text& Label(host::Scene& scene, host::SceneObject& parent, const std::string& name) {
  return Child(scene, parent, name).AddComponent<host::Text>();
}

// A vehicle as the director sees it: a drive model and the three drivers of a player vehicle,
// all off as in the intro (a driver calling the wheel-less drive model would zero its speed).
host::SceneObject& StandIn(host::Scene& scene, const std::string& name, const std::string& tag) {
  host::SceneObject& vehicle = scene.CreateObject(name);
  vehicle.SetTag(tag);
  // The free-ride test expects this value, 2700, to be still there after a pass.
  vehicle.AddComponent<vehicle::CarController>().m_FullTorqueOverAllWheels = race::checkpointDistance::kNeutralTorque;
  vehicle.AddComponent<vehicle::CarUserControl>().SetEnabled(false);
  vehicle.AddComponent<vehicle::CarAIControl>().SetEnabled(false);
  vehicle.AddComponent<vehicle::WaypointProgressTracker>().SetEnabled(false);
  return vehicle;
}

}  // namespace

const char* RulesName(Rules rules) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a rule set is added. The line after the switch serves values outside the enumeration.
  switch (rules) {
    case Rules::Race: return "race";
    case Rules::Checkpoint: return "checkpoint";
    case Rules::Survival: return "survival";
  }
  return "?";
}

DirectorTest::DirectorTest() {
  // An ad is on offer from the start, so a test that counts no interstitials cannot owe its result
  // to a missing ad.
  ads.interstitialReady = true;
  // The selection statics outlive scenes, and so outlive tests.
  race::GameManager::SetModeRace();
  race::GameManager::SetVehicleDodge1();
  race::checkpointDistance::distance = 0.0f;
}

// The body runs before the members are destroyed, so the statics are put back while the engine
// still exists.
DirectorTest::~DirectorTest() {
  race::GameManager::SetModeFreeRide();
  race::checkpointDistance::simpleRace = false;
  race::checkpointDistance::survivalRace = false;
}

void DirectorTest::StartRace(Rules rules, bool freeRide) {
  // The two flags encode three rule sets: Race is true and false, Checkpoint is false and false,
  // Survival is true and true. They are set before the load, so the scene start already finds
  // them.
  race::checkpointDistance::simpleRace = rules != Rules::Checkpoint;
  race::checkpointDistance::survivalRace = rules == Rules::Survival;
  // There is no else branch, because the constructor has already selected race mode.
  if (freeRide) race::GameManager::SetModeFreeRide();
  engine.Load("Race", [this](host::Scene& scene) { BuildScene(scene); });
  // The clock is read after the load and before the first frame, so GameTime already stands one
  // frame past zero when StartRace returns.
  startTime_ = host::Time::GameTime();
  Frames(1);
}

void DirectorTest::BuildScene(host::Scene& scene) {
  players[0] = &StandIn(scene, "Dodge2", "pick");
  players[1] = &StandIn(scene, "Dodge", "pick");
  players[1]->SetActive(false);  // vehicle 1 is the chosen one
  for (size_t k = 0; k < opponents.size(); ++k) {
    // The numbers in names and tags start at one while the array starts at zero, so opponents[3]
    // is tagged enemy4.
    opponents[k] = &StandIn(scene, "DodgeOpponent" + std::to_string(k + 1), "enemy" + std::to_string(k + 1));
  }
  gates.clear();
  for (int g = 0; g < 3; ++g) {
    host::SceneObject& gate = scene.CreateObject("Checkpoint" + std::to_string(g));
    // The gates stand at z = 100, 200 and 300. PlaceBeforeCheckpoint uses the same formula, so the
    // two must change together.
    gate.transform().SetPosition({0, 0, kGateSpacing * static_cast<float>(g + 1)});
    // The later gates start hidden, which lets a test see the director switch them on as the index
    // moves forward.
    gate.SetActive(g == 0);
    gates.push_back(&gate);
  }

  host::SceneObject& root = scene.CreateObject("Race");
  director = &root.AddComponent<race::checkpointDistance>();
  report = &root.AddComponent<race::RaceReport>();
  for (host::SceneObject* gate : gates) director->checkpoints.emplace_back(gate);
  director->player = {players[0], players[1]};
  for (size_t k = 0; k < opponents.size(); ++k) director->enemy[k] = opponents[k];
  director->directionArrow = &scene.CreateObject("Arrow");
  BuildHud(scene, scene.CreateObject("HUD"));
  // The player is nearest and the opponents follow in index order, so a test that places nobody
  // itself has the ranking Player, Johnethan, Micheal, Adam, Alex.
  PlaceField(50.0f, {60.0f, 70.0f, 80.0f, 90.0f});
}

void DirectorTest::BuildHud(host::Scene& scene, host::SceneObject& hud) {
  auto object = [&](const std::string& name, bool shown) {
    host::SceneObject& o = Child(scene, hud, name);
    o.SetActive(shown);
    return &o;
  };
  director->points = object("Points", true);
  director->mobileControl = object("MobileControl", true);
  director->mobileController = object("MobileController", true);
  director->pause = object("Pause", true);
  director->disText = &Label(scene, hud, "Distance");
  director->speedText = &Label(scene, hud, "Speed");
  director->gearText = &Label(scene, hud, "Gear");
  director->timerText = &Label(scene, hud, "Timer");
  for (size_t slot = 0; slot < 5; ++slot) {
    director->positionDisText[slot] = &Label(scene, hud, "Position" + std::to_string(slot));
  }
  // All lights start dark, so a lit one is the work of the frame step.
  for (size_t k = 0; k < director->speedLights.size(); ++k) {
    director->speedLights[k] = object("Light" + std::to_string(k), false);
  }

  host::SceneObject& panel = Child(scene, hud, "LevelComplete");
  // The panel itself stays active here. The test of the scene start finds it hidden, so that is
  // the director's doing.
  director->levelCompletePanel = &panel;
  auto hidden = [&](const std::string& name) {
    host::SceneObject& o = Child(scene, panel, name);
    o.SetActive(false);
    return &o;
  };
  director->youWin = hidden("YouWin");
  director->youLose = hidden("YouLose");
  director->BG = hidden("BG");
  director->restart = hidden("Restart");
  director->exit = hidden("Exit");
  auto line = [&](const std::string& name) {
    host::Text& text = Label(scene, panel, name);
    // The text's own object is switched off, not just the panel, so LabelShown turns true only
    // once both the panel and the line have been activated.
    text.gameObject().SetActive(false);
    return &text;
  };
  director->winCashText = line("WinCash");
  director->gamePlayText = line("GamePlay");
  director->TotalCashText = line("TotalCash");
  director->checkPointCashText = line("CheckPointCash");
}

// Frames run in whole steps, so the clock may end slightly past the target. The small slack saves
// an extra frame when summed frame times fall just short of it, and a target already passed runs
// nothing.
void DirectorTest::RunUntil(double seconds) {
  while (GameTime() < seconds - 1e-6) Frames(1);
}

double DirectorTest::GameTime() const { return host::Time::GameTime() - startTime_; }

void DirectorTest::PlaceBeforeCheckpoint(host::SceneObject& competitor, float metres) {
  // The position comes from the index and not from the gate object, so this also works for a
  // destroyed gate or an index past the last one. With index 0 and 12.9 metres the competitor
  // stands at z = 87.1.
  const float gate = kGateSpacing * static_cast<float>(race::checkpointDistance::i + 1);
  competitor.transform().SetPosition({0, 0, gate - metres});
}

// Moves players[0], the vehicle the constructor selects; a test that chooses the other vehicle has
// to place it itself.
void DirectorTest::PlaceField(float player, std::array<float, 4> rivals) {
  PlaceBeforeCheckpoint(*players[0], player);
  for (size_t k = 0; k < opponents.size(); ++k) PlaceBeforeCheckpoint(*opponents[k], rivals[k]);
}

// The argument is the opponent's index from 0 to 3, not its place in the ranking: Torque(3) is
// Alex wherever he stands.
float DirectorTest::Torque(int opponent) const {
  return opponents[static_cast<size_t>(opponent)]->GetComponent<vehicle::CarController>()->m_FullTorqueOverAllWheels;
}

int DirectorTest::LitLights() const {
  int lit = 0;
  // Counts lit lights wherever they are, so a test that cares about gaps in the bar has to check
  // single lights as well.
  for (const auto& light : director->speedLights) lit += Shown(light) ? 1 : 0;
  return lit;
}

// Returns copies, so a result taken before a pass can be compared with one taken after it.
std::array<std::string, 5> DirectorTest::LabelTexts() const {
  std::array<std::string, 5> texts;
  for (size_t slot = 0; slot < 5; ++slot) texts[slot] = director->positionDisText[slot]->text;
  return texts;
}

}  // namespace director_tests
