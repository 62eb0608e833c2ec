// Offscreen frame time at 1280 x 720 for a scene the size of the race level: a 4 x 4 grid of
// 250 m terrain tiles, a closed dirt road, ~200 props, six vehicles with riders, smoke and the
// HUD; beside it the floor: the same triangles in one vertex buffer, drawn by the same lit
// shader in one call, once with the terrain's detail texture (the shader most of the screen
// runs) and once without. Each figure is the median of 300 frames (glFinish included); the
// counters give both medians, their ratio and the triangles per frame.
//
//   SDL_VIDEODRIVER=offscreen build/dev/bench/bench_frame_offscreen

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/engine.h"
#include "host/core/scene.h"
#include "host/math/noise.h"
#include "host/physics/terrain.h"
#include "host/platform/gl_context.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_renderer.h"
#include "host/render/light.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/render/quality_settings.h"
#include "host/render/render_settings.h"
#include "host/render/terrain_render_cache.h"
#include "host/render/visible_set.h"

namespace {

using host::Vec3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kGrid = 4, kResolution = 129;
constexpr float kTile = 250.0f;
constexpr int kPropLayer = 8;
constexpr int kFrames = 300;

float Ground(float x, float z) {
  return 4.0f + 30.0f * host::math::PerlinNoise(x * 0.004f + 1.7f, z * 0.004f + 4.1f) +
         3.0f * host::math::PerlinNoise(x * 0.03f, z * 0.03f);
}

// The track: an oval round the middle of the grid.
Vec3 Track(float t) {
  const float a = t * 2.0f * host::math::kPi;
  const float x = 500.0f + 330.0f * std::cos(a), z = 500.0f + 260.0f * std::sin(a) + 40.0f * std::sin(3 * a);
  return {x, Ground(x, z), z};
}

void AddTerrain(host::Scene& scene) {
  std::vector<host::Terrain*> tiles;
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      host::SceneObject& o = scene.CreateObject("Tile");
      const Vec3 origin(col * kTile, 0, (kGrid - 1 - row) * kTile);
      o.transform().SetPosition(origin);
      auto& t = o.AddComponent<host::Terrain>();
      t.terrainData().SetHeightmapResolution(kResolution);
      t.terrainData().SetSize({kTile, 60, kTile});
      std::vector<float> h(static_cast<size_t>(kResolution) * kResolution);
      const float s = kTile / (kResolution - 1);
      for (int z = 0; z < kResolution; ++z) {
        for (int x = 0; x < kResolution; ++x) h[static_cast<size_t>(z) * kResolution + x] = Ground(origin.x + x * s, origin.z + z * s);
      }
      t.terrainData().SetHeights(std::move(h));
      t.basemapDistance = 4 * kTile;
      tiles.push_back(&t);
    }
  }
  for (int k = 0; k < kGrid * kGrid; ++k) {
    const int i = k / kGrid, j = k % kGrid;
    auto at = [&](int index) { return tiles[static_cast<size_t>(index)]; };
    at(k)->SetNeighbors(j > 0 ? at(k - 1) : nullptr, i > 0 ? at(k - kGrid) : nullptr,
                        j < kGrid - 1 ? at(k + 1) : nullptr, i < kGrid - 1 ? at(k + kGrid) : nullptr);
  }
  for (host::Terrain* t : tiles) t->Flush();
}

void AddRoadAndProps(host::Scene& scene) {
  auto& lib = scene.System<host::MaterialLibrary>();
  std::vector<Vec3> road;
  for (int i = 0; i < 400; ++i) road.push_back(Track(i / 400.0f));
  auto& dirt = lib.Create("Dirt", {0.58f, 0.45f, 0.32f, 1}, host::ProceduralTexture::Noise);
  scene.CreateObject("Road").AddComponent<host::MeshRenderer>(host::meshes::Ribbon(road, 9.0f, true, 0.15f), &dirt);

  auto& bark = lib.Create("Bark", {0.4f, 0.28f, 0.18f, 1});
  auto& leaves = lib.Create("Leaves", {0.25f, 0.45f, 0.2f, 1}, host::ProceduralTexture::Noise);
  auto& stone = lib.Create("Stone", {0.5f, 0.5f, 0.48f, 1});
  const host::MeshPtr trunk = host::meshes::Cylinder(0.35f, 4, 10), crown = host::meshes::Sphere(2.4f, 14, 10);
  const host::MeshPtr rock = host::meshes::Sphere(1.2f, 10, 6);
  for (int i = 0; i < 200; ++i) {
    const Vec3 p = Track(i / 200.0f);
    const float side = (i % 2 ? 1.0f : -1.0f) * (12.0f + 10.0f * host::math::PerlinNoise(i * 0.3f, 0.5f));
    const Vec3 out = glm::normalize(Vec3(p.x - 500.0f, 0, p.z - 500.0f));
    const float x = p.x + out.x * side, z = p.z + out.z * side, y = Ground(x, z);
    auto place = [&](const char* name, host::MeshPtr mesh, host::Material& m, Vec3 at) {
      host::SceneObject& o = scene.CreateObject(name);
      o.SetLayer(kPropLayer);
      o.transform().SetPosition(at);
      o.AddComponent<host::MeshRenderer>(std::move(mesh), &m);
    };
    if (i % 3 == 0) {
      place("Rock", rock, stone, {x, y + 0.4f, z});
    } else {
      place("Trunk", trunk, bark, {x, y + 2, z});
      place("Crown", crown, leaves, {x, y + 5.3f, z});
    }
  }
}

// A quad bike with its rider, about 2 m long, from a dozen primitives.
void AddVehicle(host::Scene& scene, float t, host::Material& paint, host::Material& tyre, host::Material& suit) {
  const Vec3 p = Track(t), ahead = Track(t + 0.002f);
  host::SceneObject& root = scene.CreateObject("Quad");
  root.transform().SetPosition(p + Vec3(0, 0.6f, 0));
  root.transform().LookAt(ahead + Vec3(0, 0.6f, 0));
  auto part = [&](host::MeshPtr mesh, host::Material& m, Vec3 local, Vec3 euler = {}) {
    host::SceneObject& o = scene.CreateObject("Part", &root.transform());
    o.transform().SetLocalPosition(local);
    o.transform().SetLocalEulerAngles(euler);
    o.AddComponent<host::MeshRenderer>(std::move(mesh), &m);
  };
  static const host::MeshPtr chassis = host::meshes::Box({1.1f, 0.4f, 1.9f}), seat = host::meshes::Box({0.5f, 0.2f, 0.8f});
  static const host::MeshPtr fender = host::meshes::Box({1.2f, 0.1f, 0.5f}), wheel = host::meshes::Cylinder(0.35f, 0.3f, 16);
  static const host::MeshPtr torso = host::meshes::Capsule(0.25f, 0.9f), helmet = host::meshes::Sphere(0.2f, 14, 10);
  static const host::MeshPtr bar = host::meshes::Cylinder(0.03f, 0.8f, 8);
  part(chassis, paint, {0, 0.1f, 0});
  part(seat, suit, {0, 0.4f, -0.2f});
  part(fender, paint, {0, 0.45f, 0.75f});
  part(fender, paint, {0, 0.45f, -0.75f});
  for (float x : {-0.65f, 0.65f}) {
    for (float z : {-0.7f, 0.7f}) part(wheel, tyre, {x, -0.25f, z}, {0, 0, 90});
  }
  part(bar, tyre, {0, 0.75f, 0.55f}, {0, 0, 90});
  part(torso, suit, {0, 0.95f, -0.1f});
  part(helmet, paint, {0, 1.55f, 0.0f});
}

host::UiDrawList Hud() {
  host::UiDrawList ui;
  auto text = [&](glm::vec2 at, const char* s, float size) {
    host::UiDrawCommand c;
    c.kind = host::UiDrawCommand::Kind::Text;
    c.rect = {at, at + glm::vec2(300, size * 1.3f)};
    c.text = s;
    c.fontSize = size;
    c.alignment = host::TextAnchor::MiddleLeft;
    ui.commands.push_back(c);
  };
  auto quad = [&](glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    host::UiDrawCommand c;
    c.rect = {lo, hi};
    c.color = color;
    c.cornerRadius = 8;
    ui.commands.push_back(c);
  };
  quad({20, 600}, {300, 700}, {0, 0, 0, 0.4f});
  text({30, 650}, "POS 2/5", 36);
  text({30, 610}, "LAP 1   CHECKPOINT 3", 22);
  quad({1000, 20}, {1260, 140}, {0, 0, 0, 0.4f});
  text({1010, 70}, "87 MPH", 48);
  text({1010, 30}, "GEAR 3", 26);
  for (int i = 0; i < 5; ++i) quad({1010.0f + i * 48.0f, 120}, {1050.0f + i * 48.0f, 132}, {0.2f + 0.2f * i, 0.9f - 0.15f * i, 0.2f, 1});
  text({560, 660}, "00:42.7", 40);
  text({560, 620}, "Distance 1240 m", 22);
  quad({20, 20}, {220, 220}, {0, 0, 0, 0.35f});
  for (int i = 0; i < 40; ++i) {
    host::UiDrawCommand line;
    line.kind = host::UiDrawCommand::Kind::Line;
    const Vec3 a = Track(i / 40.0f), b = Track((i + 1) / 40.0f);
    line.from = {20 + a.x * 0.2f, 20 + a.z * 0.2f};
    line.to = {20 + b.x * 0.2f, 20 + b.z * 0.2f};
    line.thickness = 3;
    ui.commands.push_back(line);
  }
  quad({80, 140}, {260, 200}, {0.2f, 0.2f, 0.2f, 0.5f});
  quad({1180, 620}, {1260, 700}, {1, 1, 1, 0.6f});
  return ui;
}

void BuildLevel(host::Scene& scene) {
  AddTerrain(scene);
  AddRoadAndProps(scene);
  auto& lib = scene.System<host::MaterialLibrary>();
  auto& tyre = lib.Create("Tyre", {0.1f, 0.1f, 0.1f, 1});
  auto& suit = lib.Create("Suit", {0.2f, 0.3f, 0.7f, 1});
  const glm::vec4 paints[] = {{0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.1f, 1},
                              {0.2f, 0.8f, 0.3f, 1}, {0.8f, 0.3f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}};
  for (int i = 0; i < 6; ++i) AddVehicle(scene, 0.01f + 0.004f * i, lib.Create("Paint", paints[i]), tyre, suit);
  host::SceneObject& smoke = scene.CreateObject("Smoke");
  smoke.transform().SetPosition(Track(0.012f));
  smoke.transform().SetEulerAngles({-90, 0, 0});
  auto& ps = smoke.AddComponent<host::ParticleSystem>();
  ps.startColor = {0.75f, 0.7f, 0.62f, 0.5f};
  ps.emissionRate = 20;
  ps.startSpeed = 1.5f;
  ps.startLifetime = 3;
  ps.endSizeScale = 3;
  host::SceneObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({45, -30, 0});
  sun.AddComponent<host::Light>();
  host::SceneObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  const Vec3 behind = Track(0.004f), target = Track(0.016f);
  cam.transform().SetPosition(behind + Vec3(0, 3.0f, 0));
  cam.transform().LookAt(target + Vec3(0, 1.0f, 0));
  auto& camera = cam.AddComponent<host::Camera>();
  camera.farClipPlane = 1500;
  camera.layerCullDistances[kPropLayer] = 200;
}

// Everything the scene frame drew, moved to world space and joined into one mesh.
host::MeshPtr MergeVisible(host::Scene& scene, host::TerrainRenderCache& terrain) {
  auto merged = std::make_shared<host::Mesh>("Floor");
  const host::View view = host::MakeView(*host::Camera::main(), kWidth, kHeight);
  auto append = [&](const host::Mesh& mesh, const glm::mat4& model, host::Submesh range) {
    const auto base = static_cast<uint32_t>(merged->positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      merged->positions.push_back(Vec3(model * glm::vec4(mesh.positions[i], 1)));
      merged->normals.push_back(glm::normalize(glm::mat3(model) * mesh.normals[i]));
      merged->uvs.push_back(mesh.uvs[i]);
    }
    for (uint32_t k = 0; k < range.indexCount; ++k) merged->indices.push_back(base + mesh.indices[range.firstIndex + k]);
  };
  const host::VisibleSet visible = host::CollectVisible(scene, view);
  for (const host::DrawBatch& b : visible.opaque) {
    for (const glm::mat4& m : b.models) append(*b.mesh, m, b.mesh->submesh(b.submesh));
  }
  for (const host::TerrainTileDraw& t : terrain.Collect(scene, view)) append(*t.mesh, t.model, t.mesh->submesh(0));
  merged->MarkChanged();
  return merged;
}

struct Context {
  std::unique_ptr<host::GlContext> gl;
  std::unique_ptr<host::GlRenderer> renderer;
  std::unique_ptr<host::Engine> engine;
  host::UiDrawList hud;
  host::MeshPtr floor;
};

Context& Shared() {
  static Context c = [] {
    Context ctx;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    host::GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.visible = false;
    std::string error;
    ctx.gl = host::GlContext::Create(options, error);
    if (ctx.gl) ctx.renderer = host::GlRenderer::Create(error);
    if (!ctx.renderer) return ctx;
    // The level runs with the game's quality preset.
    host::QualitySettings::SetQualityLevel(0, true);
    host::QualitySettings::SetAnisotropicFiltering(host::AnisotropicFiltering::Disable);
    ctx.engine = std::make_unique<host::Engine>();
    ctx.engine->scenes().Register("Level", BuildLevel);
    ctx.engine->scenes().LoadNow("Level");
    ctx.engine->RunFor(2.0f);  // smoke in the air
    ctx.hud = Hud();
    host::TerrainRenderCache terrain;
    ctx.floor = MergeVisible(*ctx.engine->scene(), terrain);
    return ctx;
  }();
  return c;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Seconds one frame takes, until the rasteriser has finished it.
template <class Frame>
double TimeFrame(Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Level and floor frames alternate, so both see the same load on a shared machine; the
// reported time is the level frame's.
void BM_LevelFrameAgainstFloor(benchmark::State& state) {
  Context& c = Shared();
  if (!c.renderer) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  host::Scene& scene = *c.engine->scene();
  const host::Camera& camera = *host::Camera::main();
  host::SurfaceLook textured;
  textured.color = {0.38f, 0.3f, 0.16f, 1};
  textured.texture = host::ProceduralTexture::Noise;
  textured.textureScale = 40.0f;
  host::SurfaceLook plain = textured;
  plain.texture = host::ProceduralTexture::None;
  auto floorFrame = [&](const host::SurfaceLook& look) {
    return TimeFrame([&] {
      c.renderer->BeginFrame(kWidth, kHeight);
      c.renderer->DrawSingleMesh(scene, camera, *c.floor, look);
      c.renderer->EndFrame();
    });
  };
  std::vector<double> level, floor, floorPlain;
  host::RenderStats stats;
  for (auto _ : state) {
    level.push_back(TimeFrame([&] { c.renderer->RenderFrame(scene, c.hud, kWidth, kHeight); }));
    stats = c.renderer->stats();
    floor.push_back(floorFrame(textured));
    floorPlain.push_back(floorFrame(plain));
    state.SetIterationTime(level.back());
  }
  const double levelMs = Median(level) * 1000.0, floorMs = Median(floor) * 1000.0;
  const double plainMs = Median(floorPlain) * 1000.0;
  state.counters["level_ms"] = levelMs;
  state.counters["level_fps"] = 1000.0 / levelMs;
  state.counters["floor_ms"] = floorMs;
  state.counters["floor_untextured_ms"] = plainMs;
  state.counters["ratio"] = levelMs / floorMs;
  state.counters["ratio_untextured"] = levelMs / plainMs;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["floor_triangles"] = static_cast<double>(c.floor->triangleCount());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["terrain_tiles"] = stats.terrainTiles;
}

BENCHMARK(BM_LevelFrameAgainstFloor)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
