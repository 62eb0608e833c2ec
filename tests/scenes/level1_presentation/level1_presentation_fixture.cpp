/*
 * Builds the real Level1 on a fresh engine for each test and finds the racing vehicles and their
 * riders' arms in it. The launch options and the shared random generator outlive the engine, so
 * Build sets both before it loads the level, and the destructor puts the options back for the next
 * test. Everything the lookups return belongs to the current engine and is dead after the next
 * Build.
 */
#include "level1_presentation_fixture.h"

#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/math/noise.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"

namespace level1_presentation_test {

float RiderArm::WristToGrip() const { return host::math::Distance(ik->hand->position(), ik->target->position()); }

std::string RiderArm::Name() const { return vehicle->name() + "/" + ik->gameObject().name(); }

Level1Presentation::~Level1Presentation() {
  engine_.reset();
  scenes::LaunchOptions processStart;  // what a fresh process starts with
  processStart.sceneMode = "freeride";
  processStart.vehicle = 1;
  processStart.rules = "checkpoint";
  scenes::ApplyLaunchOptions(processStart);
}

void Level1Presentation::Build(int vehicle) {
  // A fixed seed makes every build start the same random sequence, which lets tests compare two
  // races exactly.
  host::math::Random::Shared().Seed(7);
  scenes::LaunchOptions options;
  options.rules = "race";
  options.sceneMode = "race";
  options.vehicle = vehicle;
  options.autopilot = true;
  scenes::ApplyLaunchOptions(options);
  engine_.reset();  // the last level goes first: only one engine runs at a time
  engine_.emplace();
  engine().Load("Level1", scenes::BuildLevel1Scene);
  engine().Frames(1);
}

host::SceneObject& Level1Presentation::Find(const std::string& path) {
  host::SceneObject* object = scene().FindByPath(path);
  if (!object) ADD_FAILURE() << "no object at " << path;
  // After the failure is recorded the test goes on with a new empty object, so the caller gets a
  // valid reference but none of the expected components.
  return object ? *object : scene().CreateObject("missing " + path);
}

std::vector<host::SceneObject*> Level1Presentation::RacingVehicles() {
  std::vector<host::SceneObject*> vehicles;
  // The player's two bikes come first and only one of them is active, so front() of the result is
  // the player's.
  for (const char* name : {"Dodge2", "Dodge", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3", "DodgeOpponent4"}) {
    host::SceneObject& vehicle = Find(name);
    if (vehicle.activeInHierarchy()) vehicles.push_back(&vehicle);
  }
  return vehicles;
}

std::vector<RiderArm> Level1Presentation::RacingArms() {
  std::vector<RiderArm> arms;
  for (host::SceneObject* vehicle : RacingVehicles()) {
    for (presentation::IKControl* ik : vehicle->GetComponentsInChildren<presentation::IKControl>(true)) {
      arms.push_back({vehicle, ik});
    }
  }
  return arms;
}

void Level1Presentation::RunUntil(double gameSeconds) {
  while (host::Time::GameTime() < gameSeconds) engine().Frames(1);
}

float HandlebarTurn(const host::SceneObject& vehicle) {
  const host::Transform* bar = vehicle.transform().Find("SteeringHead/Handlebar");
  // The angle has no sign, so left and right lock read alike; a vehicle without a handlebar reads
  // 0.
  return bar ? host::math::Angle(bar->localRotation(), host::math::kIdentity) : 0.0f;
}

}  // namespace level1_presentation_test
