// Offscreen frame time at 1280 x 720 of the real Level1, built from assets/ as the game builds
// it (a survival race, the computer riding the player's quad), one case for each moment a
// player sees:
//   - flyover:  the intro camera coming down the lap (seconds 1 to 3);
//   - grid:     the sweep past the grid at bike height (seconds 8 to 10);
//   - race:     the chase camera mid-race, six quads and their dust (seconds 40 to 42);
//   - pause:    the pause menu over the race;
//   - results:  the results panel once the race is over.
// Each case draws 120 frames of the running game (the HUD painted as in the game, glFinish
// included) and gives the median, 99th percentile and worst frame. Beside each level frame it
// draws the case's floor: the same triangles the level frame drew, moved to world space, in
// one vertex buffer with one lit textured shader and one draw call; "ratio" is the level's
// median over the floor's.
//
//   SDL_VIDEODRIVER=offscreen build/dev/bench/bench_frame_offscreen

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/virtual_input.h"
#include "host/platform/gl_context.h"
#include "host/platform/platform.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/renderer.h"
#include "host/render/terrain_render_cache.h"
#include "host/render/ui_frame.h"
#include "host/render/visible_set.h"
#include "host/services/no_ad_service.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"
#include "host/ui/ui_painter.h"
#include "scenes/launch_options.h"
#include "scenes/scene_registry.h"

namespace {

using host::Vec3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerCase = 120;

// Level1 as the game runs it, frames pumped by hand, drawn only when a case asks.
class RealLevel {
 public:
  RealLevel() : store_(host::KeyValueStore::InMemory()), clock_(host::TicksFromLocalDate(2026, 12, 1, 12)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    host::GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.visible = false;
    std::string error;
    gl_ = host::GlContext::Create(options, error);
    if (gl_) renderer_ = host::GlRenderer::Create(error);
    if (!renderer_) return;
    host::LogBuffer::SetEcho(false);
    host::Input::Reset();
    host::VirtualInput::Reset();
    host::Platform::Reset();
    host::Input::SetScreenSize(kWidth, kHeight);
    host::Services::Provide<host::KeyValueStore>(store_.get());
    host::Services::Provide<host::WallClock>(&clock_);
    host::Services::Provide<host::AdService>(&ads_);
    scenes::LaunchOptions launch;
    launch.rules = "survival";
    launch.sceneMode = "race";
    launch.autopilot = true;
    scenes::ApplyLaunchOptions(launch);
    engine_ = std::make_unique<host::Engine>();
    scenes::RegisterScenes(engine_->scenes());
    engine_->AddModule(virtualInput_);
    engine_->scenes().LoadNow(scenes::kLevel1);
  }
  ~RealLevel() {
    if (!engine_) return;
    engine_->RemoveModule(virtualInput_);
    engine_->scenes().UnloadAll();
    host::Services::Clear();
  }

  bool ready() const { return renderer_ != nullptr; }
  host::Scene& scene() { return *engine_->scene(); }
  host::GlRenderer& renderer() { return *renderer_; }

  void Step() {
    host::Input::BeginFrame(kFrame);
    engine_->Tick(kFrame);
  }
  void StepUntilSeconds(double seconds) {
    while (host::Time::UnscaledTime() < seconds - 1e-9) Step();
  }
  void StepUntil(const std::function<bool()>& done, double limitSeconds) {
    const double end = host::Time::UnscaledTime() + limitSeconds;
    while (!done() && host::Time::UnscaledTime() < end) Step();
  }
  void TapKey(host::Key key) {
    host::Input::TapKey(key);
    Step();
  }
  bool Active(const char* path) {
    const host::SceneObject* object = scene().FindByPath(path);
    return object && object->activeInHierarchy();
  }

  // One frame as the game draws it: the user interface painted, every camera, the HUD on top.
  double DrawFrame() {
    return Timed([&] {
      host::PaintUserInterface(&scene(), host::UiFrame::Current());
      renderer_->RenderFrame(scene(), host::UiFrame::Current(), kWidth, kHeight);
    });
  }
  double DrawFloor(const host::Mesh& floor) {
    host::SurfaceLook look;
    look.color = {0.38f, 0.3f, 0.16f, 1};
    look.texture = host::ProceduralTexture::Noise;
    look.textureScale = 40.0f;
    return Timed([&] {
      renderer_->BeginFrame(kWidth, kHeight);
      renderer_->DrawSingleMesh(scene(), *host::CamerasInDrawOrder(scene()).back(), floor, look);
      renderer_->EndFrame();
    });
  }

 private:
  template <class Frame>
  static double Timed(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  std::unique_ptr<host::GlContext> gl_;
  std::unique_ptr<host::GlRenderer> renderer_;
  std::unique_ptr<host::KeyValueStore> store_;
  host::FakeWallClock clock_;
  host::NoAdService ads_;
  host::VirtualInputModule virtualInput_;
  std::unique_ptr<host::Engine> engine_;
};

RealLevel& Level() {
  static RealLevel level;
  return level;
}

// Everything the cameras of the frame drew, moved to world space and joined into one mesh.
host::MeshPtr MergeVisible(host::Scene& scene) {
  auto merged = std::make_shared<host::Mesh>("Floor");
  auto append = [&](const host::Mesh& mesh, const glm::mat4& model, host::Submesh range) {
    const auto base = static_cast<uint32_t>(merged->positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      merged->positions.push_back(Vec3(model * glm::vec4(mesh.positions[i], 1)));
      merged->normals.push_back(glm::normalize(glm::mat3(model) * mesh.normals[i]));
      merged->uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : host::Vec2(0, 0));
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
  merged->MarkChanged();
  return merged;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::max<size_t>(rank, 1) - 1];
}

// Draws the case's frames, stepping the game between them unless it is frozen (the pause).
void RunCase(benchmark::State& state, const std::function<void(RealLevel&)>& reach, bool stepBetweenFrames = true) {
  RealLevel& level = Level();
  if (!level.ready()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  reach(level);
  level.DrawFrame();  // first sight of the moment: meshes and textures uploaded
  // The floor holds what this frame drew; the triangle counts are this frame's.
  const host::RenderStats stats = level.renderer().stats();
  const host::MeshPtr floorMesh = MergeVisible(level.scene());
  std::vector<double> frames, floor;
  for (auto _ : state) {
    if (stepBetweenFrames) level.Step();
    frames.push_back(level.DrawFrame());
    floor.push_back(level.DrawFloor(*floorMesh));
    state.SetIterationTime(frames.back());
  }
  const double median = Percentile(frames, 0.5), floorMedian = Percentile(floor, 0.5);
  state.counters["median_ms"] = median * 1e3;
  state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
  state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end()) * 1e3;
  state.counters["floor_ms"] = floorMedian * 1e3;
  state.counters["ratio"] = median / floorMedian;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["floor_triangles"] = static_cast<double>(floorMesh->triangleCount());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["cameras"] = stats.cameras;
  state.counters["particles"] = stats.particles;
}

void BM_Flyover(benchmark::State& state) {
  RunCase(state, [](RealLevel& level) { level.StepUntilSeconds(1.0); });
}
void BM_GridSweep(benchmark::State& state) {
  RunCase(state, [](RealLevel& level) { level.StepUntilSeconds(8.0); });
}
void BM_RaceChaseCamera(benchmark::State& state) {
  RunCase(state, [](RealLevel& level) { level.StepUntilSeconds(40.0); });
}
void BM_PauseMenu(benchmark::State& state) {
  RunCase(
      state,
      [](RealLevel& level) {
        level.StepUntilSeconds(43.0);
        level.TapKey(host::Key::Escape);
        level.StepUntilSeconds(43.5);
      },
      false);
  Level().TapKey(host::Key::Escape);
}
void BM_ResultsPanel(benchmark::State& state) {
  RunCase(state, [](RealLevel& level) {
    level.StepUntil([&] { return level.Active("HUD/LevelComplete"); }, 400.0);
    level.StepUntilSeconds(host::Time::UnscaledTime() + 1.0);
  });
}

#define FRAME_CASE(name) \
  BENCHMARK(name)->Iterations(kFramesPerCase)->UseManualTime()->Unit(benchmark::kMillisecond)
FRAME_CASE(BM_Flyover);
FRAME_CASE(BM_GridSweep);
FRAME_CASE(BM_RaceChaseCamera);
FRAME_CASE(BM_PauseMenu);
FRAME_CASE(BM_ResultsPanel);

}  // namespace

BENCHMARK_MAIN();
