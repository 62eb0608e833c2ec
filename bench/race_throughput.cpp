// A full headless race on Level1: six computer-driven quad bikes, three laps, the whole level
// running (level manager, start sequence, race director, chase camera, HUD) with no renderer and,
// as in the headless program, nothing prepared for drawing.
// Reported as a real-time factor: simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/core/frame_output.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/math/noise.h"
#include "host/platform/platform.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"
#include "scenes/launch_options.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/scene_registry.h"
#include "scenes/track/track_layout.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // the headless backend's frame
constexpr int kLaps = 3;
const std::vector<std::string> kVehicles{"Dodge2", "Dodge", "DodgeOpponent", "DodgeOpponent2", "DodgeOpponent3",
                                         "DodgeOpponent4"};

// The game as the headless program runs it: an in-memory progress store, a fixed clock.
class HeadlessGame {
 public:
  HeadlessGame() : store_(host::KeyValueStore::InMemory()), clock_(host::TicksFromLocalDate(2026, 12, 1, 12)) {
    host::Input::Reset();
    host::Platform::Reset();
    host::FrameOutput::SetDrawn(false);  // as the headless backend: nothing is drawn
    host::Services::Provide<host::KeyValueStore>(store_.get());
    host::Services::Provide<host::WallClock>(&clock_);
    host::math::Random::Shared().Seed(2026);
    scenes::LaunchOptions race;
    race.sceneMode = "race";
    race.vehicle = 1;
    race.autopilot = true;
    scenes::ApplyLaunchOptions(race);
    scenes::RegisterScenes(engine_.scenes());
  }
  ~HeadlessGame() {
    engine_.scenes().UnloadAll();
    host::Services::Clear();
  }

  host::Scene& Load() {
    host::Scene& scene = engine_.scenes().LoadNow(scenes::kLevel1);
    Frame();  // the level manager shows the chosen bike and the opponents
    return scene;
  }
  void Frame() {
    host::Input::BeginFrame(kFrame);
    engine_.Tick(kFrame);
  }

 private:
  host::Engine engine_;
  std::unique_ptr<host::KeyValueStore> store_;
  host::FakeWallClock clock_;
};

// Vehicle 2 joins on the grid's free slot, and everyone is released at once.
std::vector<vehicle::WaypointProgressTracker*> ReleaseSix(host::Scene& scene) {
  const scenes::TrackLayout& layout = scenes::Level1Layout();
  host::SceneObject& dodge = *scene.FindByName("Dodge");
  const float rideHeight = dodge.transform().position().y - layout.startGrid.front().position.y;
  dodge.transform().SetPositionAndRotation(layout.startGrid.back().position + host::Vec3(0, rideHeight, 0),
                                           layout.startGrid.back().rotation());
  dodge.SetActive(true);
  std::vector<vehicle::WaypointProgressTracker*> trackers;
  for (const std::string& name : kVehicles) {
    host::SceneObject& v = *scene.FindByName(name);
    v.GetComponent<vehicle::CarAIControl>()->SetEnabled(true);
    trackers.push_back(v.GetComponent<vehicle::WaypointProgressTracker>());
    trackers.back()->SetEnabled(true);
  }
  return trackers;
}

// Three laps are done once every tracker's progress has passed the finish line three times.
bool AllFinished(const std::vector<vehicle::WaypointProgressTracker*>& trackers, float lap, float finish) {
  return std::all_of(trackers.begin(), trackers.end(), [&](const vehicle::WaypointProgressTracker* t) {
    return t->progressDistance() >= kLaps * lap + finish;
  });
}

void BM_ThreeLapSixVehicleRace(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame game;
    host::Scene& scene = game.Load();
    const auto trackers = ReleaseSix(scene);
    const float length = scenes::Level1Layout().centreline.length();
    const float finish = scenes::Level1Layout().finish.distance;

    const double simulatedFrom = host::Time::GameTime();
    const auto wallFrom = std::chrono::steady_clock::now();
    long frames = 0;
    while (!AllFinished(trackers, length, finish) && frames < 60L * 60 * 20) {
      game.Frame();
      ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count();
    const double simulated = host::Time::GameTime() - simulatedFrom;
    state.SetIterationTime(wall);
    state.counters["simulated_s"] = simulated;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["realtime_factor"] = simulated / wall;
    state.counters["us_per_frame"] = 1e6 * wall / static_cast<double>(frames);
  }
}
BENCHMARK(BM_ThreeLapSixVehicleRace)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
