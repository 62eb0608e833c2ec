// Level1 loading and running, headless (no renderer, no sound device):
//   - load: from LoadSceneAsync("Level1") while a small scene runs, through the frames until the
//     level has replaced it, to the end of the level's first frame (every scene start done).
//     The first load of a process also generates the track; it is reported apart as
//     "first_load_ms", the iterations measure the loads after it, as a restart does.
//   - steady frame: one 1/60 s frame of the running race after the intro, six quad bikes on the
//     track (the player holding the throttle, four opponents driven by the computer, the hidden
//     vehicle 2 idle), level manager, race director, chase camera and HUD all running.
//
//   build/flow/bench/bench_level_load

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "host/platform/platform.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"
#include "race/game_manager.h"
#include "race/race_director.h"
#include "scenes/scene_registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kWaitingScene = "Waiting";

// The headless game: an in-memory store, a fixed clock, the game's scenes and a small scene to
// load from.
class HeadlessLevel {
 public:
  HeadlessLevel() : store_(host::KeyValueStore::InMemory()), clock_(host::TicksFromLocalDate(2026, 12, 1, 12)) {
    host::LogBuffer::SetEcho(false);
    host::Input::Reset();
    host::VirtualInput::Reset();
    host::Platform::Reset();
    host::Services::Provide<host::KeyValueStore>(store_.get());
    host::Services::Provide<host::WallClock>(&clock_);
    race::GameManager::SetModeRace();
    race::GameManager::SetVehicleDodge1();
    race::checkpointDistance::simpleRace = true;
    scenes::RegisterScenes(engine_.scenes());
    engine_.scenes().Register(kWaitingScene, [](host::Scene& scene) { scene.CreateObject("Waiting"); });
    engine_.AddModule(virtualInput_);
  }
  ~HeadlessLevel() {
    engine_.RemoveModule(virtualInput_);
    engine_.scenes().UnloadAll();
    host::Services::Clear();
  }

  void Frame() {
    host::Input::BeginFrame(kFrame);
    engine_.Tick(kFrame);
  }

  // Seconds from the request to the end of the level's first frame.
  double TimedLoad() {
    engine_.scenes().LoadNow(kWaitingScene);
    Frame();
    const auto start = std::chrono::steady_clock::now();
    engine_.scenes().LoadSceneAsync(scenes::kLevel1);
    while (engine_.scenes().currentName() != scenes::kLevel1) Frame();
    Frame();  // the level's first frame: every component's scene start
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  std::unique_ptr<host::KeyValueStore> store_;
  host::FakeWallClock clock_;
  host::Engine engine_;
  host::VirtualInputModule virtualInput_;
};

void BM_Level1Load(benchmark::State& state) {
  HeadlessLevel game;
  const double first = game.TimedLoad();
  for (auto _ : state) state.SetIterationTime(game.TimedLoad());
  state.counters["first_load_ms"] = first * 1000.0;
}
BENCHMARK(BM_Level1Load)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Level1SteadyFrame(benchmark::State& state) {
  HeadlessLevel game;
  game.TimedLoad();
  host::Input::HoldAxis("Vertical", 1.0f, 3600.0f);
  for (int i = 0; i < static_cast<int>(17.0f / kFrame); ++i) game.Frame();  // past the intro and the go sign
  for (auto _ : state) game.Frame();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1SteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
