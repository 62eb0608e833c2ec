// Route queries on the Level1 circuit: one SmoothAlongRoute tracker frame (three route-point
// queries, six position queries) and a single route-point query, at places all round the lap.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/core/engine.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "scenes/track/track_layout.h"
#include "vehicle/waypoint_circuit.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace {

// A tiny level: the Level1 waypoints, their circuit and one vehicle with a tracker.
class RouteLevel {
 public:
  RouteLevel() {
    std::vector<host::Vec3> waypoints = scenes::LoadTrackLayout(scenes::Level1TrackFile()).waypoints;
    engine_.scenes().Register("Route bench", [this, waypoints](host::Scene& scene) {
      host::SceneObject& route = scene.CreateObject("Waypoints");
      circuit_ = &route.AddComponent<vehicle::WaypointCircuit>();
      for (const host::Vec3& w : waypoints) {
        host::SceneObject& waypoint = scene.CreateObject("Waypoint", &route.transform());
        waypoint.transform().SetPosition(w);
        circuit_->waypointList.items.push_back(&waypoint);
      }
      vehicle_ = &scene.CreateObject("Adam");
      tracker_ = &vehicle_->AddComponent<vehicle::WaypointProgressTracker>();
      tracker_->SetCircuit(circuit_);
    });
    engine_.scenes().LoadNow("Route bench");
    engine_.Tick(1.0f / 60.0f);  // the tracker's first run makes its target
  }

  vehicle::WaypointCircuit& circuit() { return *circuit_; }
  vehicle::WaypointProgressTracker& tracker() { return *tracker_; }
  host::Transform& vehicle() { return vehicle_->transform(); }

 private:
  host::Engine engine_;
  vehicle::WaypointCircuit* circuit_ = nullptr;
  host::SceneObject* vehicle_ = nullptr;
  vehicle::WaypointProgressTracker* tracker_ = nullptr;
};

RouteLevel& Level() {
  static RouteLevel level;
  return level;
}

void BM_SmoothAlongRouteTrackerFrame(benchmark::State& state) {
  RouteLevel& level = Level();
  // The vehicle drives on at 30 m/s (half a metre a frame) so the queries walk the whole lap.
  std::vector<host::Vec3> path;
  for (float d = 0.0f; d < level.circuit().Length(); d += 0.5f) path.push_back(level.circuit().GetRoutePosition(d));
  size_t frame = 0;
  for (auto _ : state) {
    level.vehicle().SetPosition(path[frame++ % path.size()]);
    level.tracker().Update();
    benchmark::DoNotOptimize(level.tracker().progressDistance());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SmoothAlongRouteTrackerFrame);

void BM_RoutePoint(benchmark::State& state) {
  RouteLevel& level = Level();
  float dist = 0.0f;
  for (auto _ : state) {
    dist += 7.3f;
    benchmark::DoNotOptimize(level.circuit().GetRoutePoint(dist));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoutePoint);

}  // namespace

BENCHMARK_MAIN();
