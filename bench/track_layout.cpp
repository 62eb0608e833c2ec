// Building the Level1 track from its data, as the level's first load does: the hills (layered
// noise over the whole 513 x 513 grid), the road cut into them, and the whole layout (centreline,
// profile, carving, gates, grid, tiles).
//
//   build/release/bench/bench_track_layout
#include <benchmark/benchmark.h>

#include "scenes/track/centreline.h"
#include "scenes/track/hills.h"
#include "scenes/track/road_carving.h"
#include "scenes/track/road_profile.h"
#include "scenes/track/track_config.h"
#include "scenes/track/track_layout.h"

namespace {

const scenes::TrackConfig& Config() {
  static const scenes::TrackConfig config = scenes::LoadTrackConfig(scenes::Level1TrackFile());
  return config;
}

void BM_GenerateHills(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::GenerateHills(Config().terrain));
}
BENCHMARK(BM_GenerateHills)->Unit(benchmark::kMillisecond);

// The carving of the shipped road into the shipped hills; each iteration carves a fresh copy.
void BM_CarveRoad(benchmark::State& state) {
  const scenes::TrackConfig& config = Config();
  const scenes::HeightGrid hills = scenes::GenerateHills(config.terrain);
  const scenes::TrackLayout layout = scenes::BuildTrackLayout(config);
  for (auto _ : state) {
    scenes::HeightGrid ground = hills;
    scenes::CarveRoad(ground, layout.centreline, config.road);
    benchmark::DoNotOptimize(ground.At(0, 0));
  }
}
BENCHMARK(BM_CarveRoad)->Unit(benchmark::kMillisecond);

void BM_BuildTrackLayout(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(scenes::BuildTrackLayout(Config()));
}
BENCHMARK(BM_BuildTrackLayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
