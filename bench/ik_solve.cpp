// Cost of the rider arm solver: one after-frame step of one arm, and a frame of a full grid of
// twelve arms (six vehicles, two riders' arms each) following their turning handlebars.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "presentation/handlebars_steering.h"
#include "presentation/ik_control.h"

namespace {

// One vehicle's handlebar and the two arms holding it, laid out as the level's riders are:
// upper arms point ahead with +z as the elbow hinge, forearm and hand along each bone's +x.
std::vector<presentation::IKControl*> BuildRider(host::Scene& scene, const host::Vec3& at) {
  host::Transform& vehicle = scene.CreateObject("Quad").transform();
  vehicle.SetPosition(at);
  host::Transform& head = scene.CreateObject("SteeringHead", &vehicle).transform();
  head.SetLocalPosition({0.0f, 1.1f, 0.5f});
  host::Transform& bar = scene.CreateObject("Handlebar", &head).transform();
  bar.gameObject().AddComponent<presentation::HandlebarsSteering>();
  host::Transform& torso = scene.CreateObject("Torso", &vehicle).transform();
  torso.SetLocalPosition({0.0f, 1.0f, 0.0f});

  std::vector<presentation::IKControl*> arms;
  for (float side : {-1.0f, 1.0f}) {
    host::Transform& grip = scene.CreateObject("Grip", &bar).transform();
    grip.SetLocalPosition({0.3f * side, 0.0f, 0.0f});
    host::Transform& upper = scene.CreateObject("UpperArm", &torso).transform();
    upper.SetLocalPosition({0.2f * side, 0.35f, 0.1f});
    upper.SetLocalRotation(host::math::AngleAxis(-90.0f, host::math::kUp));
    host::Transform& fore = scene.CreateObject("Forearm", &upper).transform();
    fore.SetLocalPosition({0.33f, 0.0f, 0.0f});
    host::Transform& hand = scene.CreateObject("Hand", &fore).transform();
    hand.SetLocalPosition({0.31f, 0.0f, 0.0f});
    auto& ik = upper.gameObject().AddComponent<presentation::IKControl>();
    ik.forearm = fore;
    ik.hand = hand;
    ik.target = grip;
    arms.push_back(&ik);
  }
  return arms;
}

struct Riders {
  host::Engine engine;
  std::vector<presentation::IKControl*> arms;

  explicit Riders(int vehicles) {
    engine.scenes().Register("Bench", [this, vehicles](host::Scene& scene) {
      for (int v = 0; v < vehicles; ++v) {
        auto pair = BuildRider(scene, {4.0f * static_cast<float>(v), 0.0f, 0.0f});
        arms.insert(arms.end(), pair.begin(), pair.end());
      }
    });
    engine.scenes().LoadNow("Bench");
    engine.Tick(1.0f / 60.0f);  // scene start: pivots made, lengths measured
  }
};

void BM_IKControlStep(benchmark::State& state) {
  Riders riders(1);
  presentation::IKControl& arm = *riders.arms.front();
  for (auto _ : state) {
    arm.SolveStep();
    benchmark::DoNotOptimize(arm.transition);
  }
}
BENCHMARK(BM_IKControlStep);

void BM_TwelveArmsFrame(benchmark::State& state) {
  host::Input::Reset();
  Riders riders(6);
  float input = 1.0f;
  int frame = 0;
  for (auto _ : state) {
    // Swing the bars back and forth so every frame solves towards moving grips.
    if (++frame % 30 == 0) input = -input;
    host::Input::HoldAxis("Horizontal", input, 1.0f);
    host::Input::BeginFrame(1.0f / 60.0f);
    riders.engine.Tick(1.0f / 60.0f);
  }
  state.counters["arms"] = static_cast<double>(riders.arms.size());
}
BENCHMARK(BM_TwelveArmsFrame);

}  // namespace

BENCHMARK_MAIN();
