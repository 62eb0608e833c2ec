#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "scenes/level1/level1_track_parts.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/model_object.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

constexpr size_t kChunkSamples = 120;  // about 120 m of road per drawn piece
constexpr float kVergeExtra = 1.2f;    // the darker verge shows this far beyond each road edge, on flat ground
constexpr float kRoadLift = 0.06f;     // above the carved ground, which is flat under the road
constexpr float kVergeLift = 0.035f;

// Centreline points from `first` for `count` + 1 samples, wrapping round the loop, so
// neighbouring chunks share their end points and the road has no gaps.
std::vector<host::Vec3> ChunkPoints(const Centreline& line, size_t first, size_t count) {
  const auto& samples = line.samples();
  std::vector<host::Vec3> points;
  for (size_t k = 0; k <= count; ++k) points.push_back(samples[(first + k) % samples.size()].position);
  return points;
}

}  // namespace

host::SceneObject& BuildRoad(host::Scene& scene, host::Transform& parent, const TrackLayout& layout) {
  auto& materials = scene.System<host::MaterialLibrary>();
  host::Material& dirt = materials.Create("Dirt", {0.62f, 0.49f, 0.34f, 1}, host::ProceduralTexture::Noise);
  dirt.textureScale = 2.0f;
  host::Material& verge = materials.Create("Verge", {0.50f, 0.45f, 0.30f, 1}, host::ProceduralTexture::Noise);
  verge.textureScale = 2.0f;

  host::SceneObject& road = scene.CreateObject("Road", &parent);
  const float width = layout.config.road.width;
  const size_t total = layout.centreline.samples().size();
  for (size_t first = 0, index = 0; first < total; first += kChunkSamples, ++index) {
    const size_t count = std::min(kChunkSamples, total - first);
    const std::vector<host::Vec3> points = ChunkPoints(layout.centreline, first, count);
    // The verge and the surface are one mesh, a submesh each: one renderer per stretch.
    MeshAssembly both("Road");
    both.Add(*host::meshes::Ribbon(points, width + 2.0f * kVergeExtra, false, kVergeLift), host::math::kZero).NextSubmesh();
    both.Add(*host::meshes::Ribbon(points, width, false, kRoadLift), host::math::kZero);
    host::MeshPtr mesh = both.Finish();
    mesh->MarkGpuOnly();  // only drawn: no CPU copy after upload
    Draw(scene.CreateObject(fmt::format("Road {:02}", index), &road.transform()), std::move(mesh), {&verge, &dirt});
  }
  return road;
}

}  // namespace scenes
