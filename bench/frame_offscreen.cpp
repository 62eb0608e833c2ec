// Offscreen frame time at 1280 x 720 of the real Level1, built from assets/ by the game's own
// scene builder and played by the game's own rules: a race with the autopilot driving the
// player's quad and the four opponents. One case per moment a player sees:
//   Flyover  the first intro camera coming down the track (0.5 s to 5.5 s of the level)
//   Sweep    the second intro camera low past the grid (6.5 s to 11.5 s)
//   Chase    the chase camera behind the player from 18 s, the field bunched and its dust up
//   Pause    the pause menu over the frozen race
//   Results  the results panel at the end of the race
// Beside every case frame the same run draws its floor: the triangles that frame drew, moved
// to world space and joined into one mesh, drawn by one shader from one vertex array with no
// state changes in between (untextured), handed to the driver in the same pieces as the frame's
// draws (see CutIntoPieces). case / floor is what the level costs beyond its
// triangles: batching, state changes, overdraw of dust and interface.
//
// Each case frame is timed from the start of drawing until the rasteriser has finished it
// (glFinish); the game's own update between frames (physics, rules, the interface's painting
// into its draw list) is not timed. Counters per case: median, 99th percentile and worst frame,
// the floor's median and the ratio, triangles and draw calls, and the level's clock when the case
// began. The cases share one level that moves forward in game time, so they run in the order
// above. A case a filter skips is still played through, untimed (its moment and as many frames
// as it would have timed): the pause holds the race back and so moves where it ends, and every
// case must meet the same moment whichever cases run.
//
//   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/dev/bench/bench_frame_offscreen
//
// With DUSTLINE_BENCH_SHOTS=FOLDER the first frame of every case is also written there as
// CASE.png, to see what was measured. With DUSTLINE_PASS_TIMING=MS the renderer's pass timings
// (see gl_pass_timer.h) are printed, floor frames among them.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/ads/no_ad_service.h"
#include "host/audio/audio_system.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/percentile.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "host/math/noise.h"
#include "host/physics/terrain.h"
#include "host/platform/gl_context.h"
#include "host/platform/platform.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/mesh_renderer.h"
#include "host/render/renderer.h"
#include "host/render/rgba_image.h"
#include "host/render/terrain_render_cache.h"
#include "host/render/ui_frame.h"
#include "host/render/visible_set.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"
#include "host/ui/ui_modules.h"
#include "scenes/launch_options.h"
#include "scenes/scene_registry.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 300;  // five seconds of game at 60 frames a second
constexpr float kStep = 1.0f / 60.0f;

// The real game's engine as the offscreen backend runs it, with in-memory services: the level,
// its interface (events and painting into the draw list) and the driving axes, frames of 1/60 s.
struct Level {
  std::unique_ptr<host::GlContext> gl;
  std::unique_ptr<host::GlRenderer> renderer;
  std::unique_ptr<host::KeyValueStore> store = host::KeyValueStore::InMemory();
  host::FakeWallClock clock{host::TicksFromLocalDate(2026, 6, 1, 12)};
  host::NoAdService ads;
  host::UiPaintModule paint;
  host::UiEventModule events;
  host::VirtualInputModule axes;
  std::unique_ptr<host::Engine> engine;
  // The merged scenery frees its arrays once on the GPU; the floor still needs its triangles,
  // so copies of those meshes are taken before the first frame, keyed by the scene's mesh.
  std::unordered_map<const host::Mesh*, host::Mesh> cpuCopies;
  int momentsPassed = 0;  // how many of the cases' moments (kMoments) the level has gone through

  host::Scene& scene() const { return *engine->scene(); }
  // The mesh's arrays: its own, or the copy taken before the GPU took them.
  const host::Mesh& Arrays(const host::Mesh& mesh) const {
    const auto copy = cpuCopies.find(&mesh);
    return copy != cpuCopies.end() ? copy->second : mesh;
  }
  void Tick() {
    host::Input::BeginFrame(kStep);
    engine->Tick(kStep);
    clock.AdvanceSeconds(kStep);
  }
  // Runs until `seconds` of frames have run since the level started.
  void RunUntil(double seconds) {
    while (host::Time::UnscaledTime() < seconds) Tick();
  }
  // Runs until `done` holds or `limitSeconds` of unscaled time have passed; false on the limit.
  template <class Done>
  bool RunUntil(Done done, float limitSeconds) {
    for (float t = 0; t < limitSeconds; t += kStep) {
      if (done()) return true;
      Tick();
    }
    return done();
  }
  void Render() { renderer->RenderFrame(scene(), host::UiFrame::Current(), kWidth, kHeight); }
};

// Copies of the meshes that will free their arrays once uploaded, made before any frame is drawn.
void KeepCpuCopies(Level& l) {
  for (const host::MeshRenderer* r : l.scene().FindComponents<host::MeshRenderer>()) {
    for (const host::Mesh* mesh : {r->mesh.get(), r->midMesh.get(), r->farMesh.get()}) {
      if (mesh && mesh->gpuOnly() && !mesh->released()) l.cpuCopies.try_emplace(mesh, *mesh);
    }
  }
}

// Opens the GL context and starts the level; without a context the renderer stays null.
void Open(Level& l) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  host::GlContextOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.visible = false;
  std::string error;
  l.gl = host::GlContext::Create(options, error);
  if (l.gl) l.renderer = host::GlRenderer::Create(error);
  if (!l.renderer) {
    host::Log("bench: " + error);
    return;
  }
  // The level's log stays quiet, except for the pass timings when they are asked for.
  host::LogBuffer::SetEcho(std::getenv("DUSTLINE_PASS_TIMING") != nullptr);
  host::Services::Provide<host::KeyValueStore>(l.store.get());
  host::Services::Provide<host::WallClock>(&l.clock);
  host::Services::Provide<host::AdService>(&l.ads);
  host::AudioSystem::Open(true);
  host::Input::SetScreenSize(kWidth, kHeight);
  host::math::Random::Shared().Seed(1);
  scenes::LaunchOptions launch;
  launch.rules = "race";
  launch.sceneMode = "race";
  launch.autopilot = true;
  scenes::ApplyLaunchOptions(launch);
  l.engine = std::make_unique<host::Engine>();
  l.engine->AddModule(l.paint);
  l.engine->AddModule(l.events);
  l.engine->AddModule(l.axes);
  scenes::RegisterScenes(l.engine->scenes());
  l.engine->scenes().LoadNow(scenes::kLevel1);
  KeepCpuCopies(l);
}

std::unique_ptr<Level>& Slot() {
  static std::unique_ptr<Level> level;
  return level;
}

Level& Shared() {
  if (!Slot()) {
    Slot() = std::make_unique<Level>();
    Open(*Slot());
  }
  return *Slot();
}

// Ends the level while its services and the GL context are still there.
void Close() {
  if (!Slot()) return;
  Level& l = *Slot();
  if (l.engine) l.engine->scenes().UnloadAll();
  l.engine.reset();
  host::AudioSystem::Close();
  host::Services::Clear();
  Slot().reset();
}

// The floor is handed to the driver in the pieces the frame's draws are handed over in (on a
// software rasteriser that lets its threads shade one piece while the next is set up), so the
// ratio does not count that overlap as a cost of the level: consecutive index ranges as
// submeshes, still one mesh, one vertex array and one look.
void CutIntoPieces(host::Mesh& mesh, size_t trianglesPerPiece) {
  if (trianglesPerPiece == 0) return;
  const auto total = static_cast<uint32_t>(mesh.indices.size());
  const auto step = static_cast<uint32_t>(trianglesPerPiece * 3);
  for (uint32_t first = 0; first < total; first += step) mesh.submeshes.push_back({first, std::min(step, total - first)});
}

// Everything the frame's cameras drew, moved to world space and joined into one mesh, seen
// from the last camera (the one on screen).
host::MeshPtr MergeVisible(const Level& level) {
  const host::Scene& scene = level.scene();
  auto merged = std::make_shared<host::Mesh>("Floor");
  auto append = [&](const host::Mesh& drawn, const glm::mat4& model, host::Submesh range) {
    const host::Mesh& mesh = level.Arrays(drawn);
    const auto base = static_cast<uint32_t>(merged->positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      merged->positions.push_back(glm::vec3(model * glm::vec4(mesh.positions[i], 1)));
      merged->normals.push_back(glm::normalize(glm::mat3(model) * mesh.normals[i]));
      merged->uvs.push_back(mesh.uvs.empty() ? glm::vec2(0) : mesh.uvs[i]);
    }
    for (uint32_t k = 0; k < range.indexCount; ++k) merged->indices.push_back(base + mesh.indices[range.firstIndex + k]);
  };
  host::TerrainRenderCache terrain;
  for (const host::Camera* camera : host::CamerasInDrawOrder(scene)) {
    const host::View view = host::MakeView(*camera, kWidth, kHeight);
    const host::VisibleSet visible = host::CollectVisible(scene, view);
    for (const host::DrawBatch& b : visible.opaque) {
      for (const glm::mat4& m : b.models) append(*b.mesh, m, b.mesh->submesh(b.submesh));
    }
    for (const host::TransparentDraw& d : visible.transparent) append(*d.mesh, d.model, d.mesh->submesh(d.submesh));
    for (const host::TerrainTileDraw& t : terrain.Collect(scene, view)) append(*t.mesh, t.model, t.mesh->submesh(0));
  }
  CutIntoPieces(*merged, level.renderer->trianglesPerPiece());
  merged->MarkChanged();
  return merged;
}

// Seconds one frame takes, until the rasteriser has finished it.
template <class Frame>
double TimeFrame(Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The case's first frame as a picture, when DUSTLINE_BENCH_SHOTS names a folder.
void SaveShotIfAsked(Level& level, const std::string& name) {
  const char* folder = std::getenv("DUSTLINE_BENCH_SHOTS");
  if (!folder) return;
  host::RgbaImage image;
  level.Render();
  level.renderer->ReadPixels(image);
  host::WritePng(std::filesystem::path(folder) / (name + ".png"), image);
}

// Draws the floor once untimed, so its upload is not in the timed frames.
void DrawFloor(Level& level, const host::Mesh& floor) {
  const host::Camera* onScreen = host::CamerasInDrawOrder(level.scene()).back();
  host::SurfaceLook plain;
  plain.color = {0.38f, 0.3f, 0.16f, 1};
  level.renderer->BeginFrame(kWidth, kHeight);
  level.renderer->DrawSingleMesh(level.scene(), *onScreen, floor, plain);
  level.renderer->EndFrame();
}

// Times the case's frames against their floor; case and floor frames alternate, so both see
// the same load on a shared machine. The floor is made again every half second of the case,
// as the view moves on. Between case frames the level runs on by one frame (untimed).
void TimeCase(benchmark::State& state, Level& level, const std::string& name) {
  constexpr int kFloorRefresh = 30;
  host::MeshPtr floor;
  std::vector<double> frames, floorFrames;
  double triangles = 0, floorTriangles = 0, drawCalls = 0;
  int cameras = 0;
  SaveShotIfAsked(level, name);
  for (auto _ : state) {
    if (frames.size() % kFloorRefresh == 0) {
      floor = MergeVisible(level);
      DrawFloor(level, *floor);
    }
    frames.push_back(TimeFrame([&] { level.Render(); }));
    const host::RenderStats& stats = level.renderer->stats();
    triangles += static_cast<double>(stats.triangles);
    drawCalls += stats.drawCalls;
    cameras = std::max(cameras, stats.cameras);
    floorTriangles += static_cast<double>(floor->triangleCount());
    floorFrames.push_back(TimeFrame([&] { DrawFloor(level, *floor); }));
    state.SetIterationTime(frames.back());
    level.Tick();
  }
  const double count = static_cast<double>(frames.size());
  std::sort(frames.begin(), frames.end());
  std::sort(floorFrames.begin(), floorFrames.end());
  const auto percentileMs = [](const std::vector<double>& sorted, double fraction) {
    return host::NearestRank<double>(sorted, fraction) * 1000.0;
  };
  const double medianMs = percentileMs(frames, 0.5), floorMs = percentileMs(floorFrames, 0.5);
  state.counters["median_ms"] = medianMs;
  state.counters["p99_ms"] = percentileMs(frames, 0.99);
  state.counters["worst_ms"] = percentileMs(frames, 1.0);
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio"] = medianMs / floorMs;
  state.counters["triangles"] = triangles / count;  // means over the case's frames
  state.counters["floor_triangles"] = floorTriangles / count;
  state.counters["draw_calls"] = drawCalls / count;
  state.counters["cameras"] = cameras;  // the most in one frame
}

bool Active(const Level& level, const char* name) {
  const host::SceneObject* object = level.scene().FindByName(name);
  return object && object->activeInHierarchy();
}

bool Paused(const Level& level) { return Active(level, "PauseMenu"); }

bool ReachFlyover(Level& l) {
  l.RunUntil(0.5f);
  return Active(l, "IntroCamera1");
}

bool ReachSweep(Level& l) {
  l.RunUntil(6.5f);
  return Active(l, "IntroCamera2");
}

bool ReachChase(Level& l) {
  l.RunUntil(18.0f);
  return !Active(l, "IntroCamera2") && !Paused(l);
}

// Escape, as a player would; the race stands still behind the menu.
bool ReachPause(Level& l) {
  l.RunUntil(36.0f);
  host::Input::TapKey(host::Key::Escape);
  return l.RunUntil([&] { return Paused(l); }, 2.0f);
}

// Escape again to go on; the autopilot finishes the three laps.
bool ReachResults(Level& l) {
  if (Paused(l)) {
    host::Input::TapKey(host::Key::Escape);
    if (!l.RunUntil([&] { return !Paused(l); }, 2.0f)) return false;
  }
  // The card itself: the panel's root also comes up, empty, when an opponent crosses the line first.
  if (!l.RunUntil([&] { return Active(l, "LevelComplete") && Active(l, "BG"); }, 600.0f)) return false;
  l.RunUntil([] { return false; }, 1.0f);  // the panel settled in
  return true;
}

// The cases' moments in the order the level meets them.
struct Moment {
  const char* name;
  bool (*reach)(Level&);
};
constexpr Moment kMoments[] = {{"flyover", ReachFlyover}, {"sweep", ReachSweep}, {"chase", ReachChase},
                               {"pause", ReachPause},     {"results", ReachResults}};

// Brings the shared level to the case's moment, playing through the cases before it that did not
// run, then times it.
void RunCase(benchmark::State& state, int moment) {
  Level& level = Shared();
  if (!level.renderer) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (; level.momentsPassed < moment; ++level.momentsPassed) {
    kMoments[level.momentsPassed].reach(level);
    for (int frame = 0; frame < kFrames; ++frame) level.Tick();
  }
  level.momentsPassed = moment + 1;
  if (!kMoments[moment].reach(level)) {
    state.SkipWithError("the level never reached this moment");
    return;
  }
  state.counters["start_s"] = host::Time::UnscaledTime();
  TimeCase(state, level, kMoments[moment].name);
}

void BM_Flyover(benchmark::State& state) { RunCase(state, 0); }
void BM_Sweep(benchmark::State& state) { RunCase(state, 1); }
void BM_Chase(benchmark::State& state) { RunCase(state, 2); }
void BM_Pause(benchmark::State& state) { RunCase(state, 3); }
void BM_Results(benchmark::State& state) { RunCase(state, 4); }

BENCHMARK(BM_Flyover)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sweep)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chase)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pause)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Results)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Close();
  return 0;
}
