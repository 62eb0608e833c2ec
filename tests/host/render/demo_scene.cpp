/*
 * Builds a fixed outdoor scene and a menu panel for render tests. One height function shapes the
 * terrain and also places the road, props, smoke and camera, so everything meets the ground
 * without asking the terrain. Materials come from the scene's library, which the renderers point
 * into. The heights and positions come from formulas and the smoke has a fixed seed, so the same
 * scene is set up each time. The panel is a separate list of drawing commands and needs no scene.
 */
#include "demo_scene.h"

#include <cmath>

#include "host/math/noise.h"
#include "host/physics/terrain.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/particle_system.h"
#include "host/render/render_settings.h"

namespace render_test {
namespace {

using host::Vec3;

constexpr int kTiles = 2;
// 129 samples make 128 gaps, so neighbouring samples are 120 / 128 = 0.9375 m apart.
constexpr int kResolution = 129;
constexpr float kTileSize = 120.0f;

float GroundHeight(float x, float z) {
  const float hills = host::math::PerlinNoise(x * 0.012f + 3.1f, z * 0.012f + 7.7f) * 26.0f;
  const float bumps = host::math::PerlinNoise(x * 0.06f, z * 0.06f) * 2.5f;
  // A valley along z at x = 0 where the road runs.
  const float valley = 1.0f - std::exp(-(x * x) / (2.0f * 30.0f * 30.0f));
  // The valley factor is 0 at x = 0, where the ground is exactly 2 m high whatever the noise says.
  // It is about 0.02 at x = 6, the furthest the road swings, and 0.39 at x = 30, so the hills rise
  // gently away from the road.
  return 2.0f + (hills + bumps) * valley;
}

void AddTerrain(host::Scene& scene) {
  host::SceneObject& root = scene.CreateObject("Terrain");
  std::vector<host::Terrain*> tiles;
  // Rows from +z to -z, columns from -x to +x, as the stitching order wants.
  for (int row = 0; row < kTiles; ++row) {
    for (int col = 0; col < kTiles; ++col) {
      host::SceneObject& tile = scene.CreateObject("Tile", &root.transform());
      // Row 0 starts at z = 100 and row 1 at z = -20; the columns start at x = -120 and x = 0.
      // Together the tiles cover x from -120 to 120 and z from -20 to 220.
      const Vec3 origin(-kTileSize + col * kTileSize, 0.0f, (kTiles - 1 - row) * kTileSize - 20.0f);
      tile.transform().SetPosition(origin);
      auto& terrain = tile.AddComponent<host::Terrain>();
      host::TerrainData& data = terrain.terrainData();
      data.SetHeightmapResolution(kResolution);
      data.SetSize({kTileSize, 60.0f, kTileSize});
      std::vector<float> heights(static_cast<size_t>(kResolution) * kResolution);
      // Dividing by the number of gaps puts the last sample right on the tile's edge. The last
      // column of the left tile and the first of the right one both fall on x = 0 and get the same
      // height, so there is no crack between them.
      const float spacing = kTileSize / (kResolution - 1);
      for (int z = 0; z < kResolution; ++z) {
        for (int x = 0; x < kResolution; ++x) {
          // Samples are stored row by row along z, with x running fastest, and are taken at world
          // positions so that the hills carry on across tiles.
          heights[static_cast<size_t>(z) * kResolution + x] = GroundHeight(origin.x + x * spacing, origin.z + z * spacing);
        }
      }
      data.SetHeights(std::move(heights));
      terrain.basemapDistance = 150.0f;
      tiles.push_back(&terrain);
    }
  }
  // Neighbours are linked in a second pass because they must all exist first. The order is -x, +z,
  // +x, -z, with null at the outer edges: tile 0 has only tile 1 at +x and tile 2 at -z.
  for (int k = 0; k < kTiles * kTiles; ++k) {
    const int i = k / kTiles, j = k % kTiles;
    tiles[static_cast<size_t>(k)]->SetNeighbors(j > 0 ? tiles[static_cast<size_t>(k - 1)] : nullptr,
                                                i > 0 ? tiles[static_cast<size_t>(k - kTiles)] : nullptr,
                                                j < kTiles - 1 ? tiles[static_cast<size_t>(k + 1)] : nullptr,
                                                i < kTiles - 1 ? tiles[static_cast<size_t>(k + kTiles)] : nullptr);
  }
  // Runs after the last link is set, so no tile is flushed with a neighbour still missing.
  for (host::Terrain* t : tiles) t->Flush();
  auto& library = scene.System<host::MaterialLibrary>();
  host::Material& ground = library.Create("Grass", {0.55f, 0.62f, 0.36f, 1}, host::ProceduralTexture::Noise);
  ground.textureScale = 30.0f;
  scene.System<host::RenderSettings>().terrainMaterial = &ground;
}

void AddRoad(host::Scene& scene) {
  std::vector<Vec3> line;
  // The road's 61 points run from one end of the terrain to the other, each set at the ground
  // height below it.
  for (float z = -20.0f; z <= 220.0f; z += 4.0f) {
    const float x = 6.0f * std::sin(z * 0.02f);
    line.push_back({x, GroundHeight(x, z), z});
  }
  auto& dirt = scene.System<host::MaterialLibrary>().Create("Dirt", {0.58f, 0.45f, 0.32f, 1}, host::ProceduralTexture::Noise);
  dirt.textureScale = 0.5f;
  scene.CreateObject("Road").AddComponent<host::MeshRenderer>(host::meshes::Ribbon(line, 7.0f, false, 0.12f), &dirt);
}

// Positions are the middle of the mesh, so callers add half the height to stand a prop on the
// ground. The renderer is returned so that they can also turn it.
host::MeshRenderer& Prop(host::Scene& scene, const char* name, host::MeshPtr mesh, host::Material& m, Vec3 at) {
  host::SceneObject& o = scene.CreateObject(name);
  o.transform().SetPosition(at);
  return o.AddComponent<host::MeshRenderer>(std::move(mesh), &m);
}

void AddProps(host::Scene& scene) {
  auto& lib = scene.System<host::MaterialLibrary>();
  host::Material& crate = lib.Create("Crate", {0.85f, 0.35f, 0.15f, 1});
  host::Material& steel = lib.Create("Steel", {0.55f, 0.6f, 0.68f, 1});
  steel.specular = 0.6f;
  host::Material& tyre = lib.Create("Tyre", {0.12f, 0.12f, 0.13f, 1});
  host::Material& rider = lib.Create("Rider", {0.15f, 0.35f, 0.8f, 1});
  host::Material& flag = lib.Create("Finish", {0.95f, 0.95f, 0.95f, 1}, host::ProceduralTexture::Checker);
  flag.textureScale = 4.0f;
  host::Material& bark = lib.Create("Bark", {0.4f, 0.28f, 0.18f, 1}, host::ProceduralTexture::Stripes);
  host::Material& leaves = lib.Create("Leaves", {0.25f, 0.45f, 0.2f, 1}, host::ProceduralTexture::Noise);
  leaves.textureScale = 2.0f;

  const float g = GroundHeight(-5.5f, 26.0f);
  // Half of the 1.6 m crate is 0.8 m, which rests it on the ground.
  Prop(scene, "Crate", host::meshes::Box({1.6f, 1.6f, 1.6f}), crate, {-5.5f, g + 0.8f, 26.0f})
      .transform().SetEulerAngles({0, 30, 0});
  Prop(scene, "Ball", host::meshes::Sphere(1.1f), steel, {4.5f, GroundHeight(4.5f, 24.0f) + 1.1f, 24.0f});
  auto& wheel = Prop(scene, "Wheel", host::meshes::Cylinder(0.6f, 0.4f), tyre, {2.2f, GroundHeight(2.2f, 18.0f) + 0.6f, 18.0f});
  // The 90 degrees about z lay the upright cylinder on its side, so its radius of 0.6 m, not half
  // its length, sets the height above the ground.
  wheel.transform().SetEulerAngles({0, 20, 90});
  Prop(scene, "Rider", host::meshes::Capsule(0.35f, 1.8f), rider, {-1.8f, GroundHeight(-1.8f, 16.0f) + 0.9f, 16.0f});
  // Banner and posts all use the height at x = 0, so they stay level with each other. The posts
  // end 5 m up and the banner spans 4.3 to 5.7 m, overlapping their tops.
  const float banner = GroundHeight(0.0f, 60.0f);
  Prop(scene, "FinishBanner", host::meshes::Box({10.0f, 1.4f, 0.2f}), flag, {0.0f, banner + 5.0f, 60.0f});
  Prop(scene, "PostLeft", host::meshes::Box({0.3f, 5.0f, 0.3f}), steel, {-5.0f, banner + 2.5f, 60.0f});
  Prop(scene, "PostRight", host::meshes::Box({0.3f, 5.0f, 0.3f}), steel, {5.0f, banner + 2.5f, 60.0f});

  // Made once and shared by all the trees, which differ only in position.
  const host::MeshPtr trunk = host::meshes::Cylinder(0.3f, 4.0f, 10), crown = host::meshes::Sphere(2.2f, 14, 10);
  // Trees alternate between the two sides, 8 m apart along z from 10 to 194, and start 14 m out to
  // keep clear of the road. The trunk is 4 m tall and the crown reaches down to 3 m (5.2 - 2.2),
  // so the two overlap.
  for (int i = 0; i < 24; ++i) {
    const float side = (i % 2) ? 1.0f : -1.0f;
    const float z = 10.0f + i * 8.0f;
    const float x = side * (14.0f + 9.0f * host::math::PerlinNoise(i * 0.37f, 1.5f));
    const float y = GroundHeight(x, z);
    Prop(scene, "Trunk", trunk, bark, {x, y + 2.0f, z});
    Prop(scene, "Crown", crown, leaves, {x, y + 5.2f, z});
  }
}

void AddSmoke(host::Scene& scene) {
  host::SceneObject& o = scene.CreateObject("Smoke");
  o.transform().SetPosition({-4.0f, GroundHeight(-4.0f, 40.0f) + 0.3f, 40.0f});
  o.transform().SetEulerAngles({-90, 0, 0});  // forward points up
  auto& smoke = o.AddComponent<host::ParticleSystem>();
  smoke.startColor = {0.86f, 0.84f, 0.8f, 0.7f};
  smoke.startSize = 1.6f;
  smoke.endSizeScale = 5.5f;
  smoke.startSpeed = 2.5f;
  smoke.startLifetime = 5.0f;
  smoke.coneAngle = 24.0f;
  smoke.shapeRadius = 0.4f;
  smoke.emissionRate = 18.0f;
  smoke.drag = 0.3f;
  // A fixed seed lets the smoke repeat from run to run.
  smoke.randomSeed = 7;
}

}  // namespace

void BuildOutdoorScene(host::Scene& scene) {
  AddTerrain(scene);
  AddRoad(scene);
  AddProps(scene);
  AddSmoke(scene);
  host::SceneObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({42, -35, 0});
  sun.AddComponent<host::Light>();
  host::SceneObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  // The ground here is 2 m high, so the eye is at 6.5 m, looking along the road and 8 degrees
  // down.
  cam.transform().SetPosition({0.0f, GroundHeight(0, 0) + 4.5f, 0.0f});
  cam.transform().SetEulerAngles({8, 0, 0});
  // The terrain's far corners are about 250 m away, well inside this distance.
  cam.AddComponent<host::Camera>().farClipPlane = 600.0f;
}

// Coordinates grow upwards from the lower left, so the title bar has the largest y of the panel.
// Backgrounds are added to the list before the text that lies on them, and that order has to be
// kept.
host::UiDrawList MenuPanel() {
  using Kind = host::UiDrawCommand::Kind;
  host::UiDrawList list;
  auto quad = [&](glm::vec2 lo, glm::vec2 hi, glm::vec4 color, float radius) {
    host::UiDrawCommand c;
    c.kind = Kind::Quad;
    c.rect = {lo, hi};
    c.color = color;
    c.cornerRadius = radius;
    list.commands.push_back(c);
  };
  auto text = [&](glm::vec2 lo, glm::vec2 hi, const char* s, float size, glm::vec4 color, host::TextAnchor a) {
    host::UiDrawCommand c;
    c.kind = Kind::Text;
    c.rect = {lo, hi};
    c.text = s;
    c.fontSize = size;
    c.color = color;
    c.alignment = a;
    list.commands.push_back(c);
  };
  const glm::vec4 white(1, 1, 1, 1), gold(1.0f, 0.82f, 0.25f, 1);
  quad({340, 110}, {940, 610}, {0.06f, 0.08f, 0.12f, 0.82f}, 24);
  quad({340, 530}, {940, 610}, {0.95f, 0.55f, 0.12f, 1}, 24);
  text({340, 530}, {940, 610}, "RACE COMPLETE", 46, white, host::TextAnchor::MiddleCenter);
  const char* rows[][2] = {{"Position", "1st"}, {"Checkpoint cash", "250"}, {"Win cash", "1000"}, {"Total", "1250"}};
  for (int i = 0; i < 4; ++i) {
    // Rows go down in steps of 58 and are 50 tall, at y = 460, 402, 344 and 286.
    const float y = 460.0f - i * 58.0f;
    text({380, y}, {700, y + 50}, rows[i][0], 30, white, host::TextAnchor::MiddleLeft);
    text({700, y}, {900, y + 50}, rows[i][1], 30, gold, host::TextAnchor::MiddleRight);
    // A thin line goes in the 8-unit gap below each row but the last: the first is at y = 456,
    // between the row at 460 and the next one's top at 452.
    if (i < 3) {
      host::UiDrawCommand line;
      line.kind = Kind::Line;
      line.from = {380, y - 4};
      line.to = {900, y - 4};
      line.thickness = 1.5f;
      line.color = {1, 1, 1, 0.25f};
      list.commands.push_back(line);
    }
  }
  // The two buttons are 240 wide and lie evenly about x = 640, the middle of the panel.
  quad({380, 140}, {620, 210}, {0.18f, 0.62f, 0.28f, 1}, 14);
  text({380, 140}, {620, 210}, "Next race", 32, white, host::TextAnchor::MiddleCenter);
  quad({660, 140}, {900, 210}, {0.75f, 0.18f, 0.2f, 1}, 14);
  text({660, 140}, {900, 210}, "Main menu", 32, white, host::TextAnchor::MiddleCenter);
  host::UiDrawCommand coin;
  coin.kind = Kind::Circle;
  coin.rect = {{1040, 640}, {1090, 690}};
  coin.color = gold;
  list.commands.push_back(coin);
  text({1100, 640}, {1260, 690}, "12 450", 36, white, host::TextAnchor::MiddleLeft);
  // Has accents, a long dash and an arrow, so the text drawing also meets characters outside
  // ASCII.
  text({20, 20}, {600, 60}, "Déjà vu — 120 km/h → next", 24, {1, 1, 1, 0.9f}, host::TextAnchor::LowerLeft);
  return list;
}

}  // namespace render_test
