#include "host/render/terrain_mesh_builder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "host/physics/terrain_data.h"

namespace host {
namespace {

// Heights of a tile and its neighbours as one grid: indices past an edge read the neighbour
// there (whose first sample lies on the shared edge), or the edge itself when there is none.
class StitchedHeights {
 public:
  StitchedHeights(const TerrainData& tile, const TerrainNeighbors& n) : tile_(tile), n_(n) {}

  float At(int ix, int iz) const {
    const int last = tile_.heightmapResolution() - 1;
    if (ix < 0) return Across(n_.left, last + ix, iz, ix, iz);
    if (ix > last) return Across(n_.right, ix - last, iz, ix, iz);
    if (iz < 0) return Across(n_.bottom, ix, last + iz, ix, iz);
    if (iz > last) return Across(n_.top, ix, iz - last, ix, iz);
    return tile_.GetHeight(ix, iz);
  }
  // Whether a sample index past the edge can be read from a neighbour.
  bool Has(int ix, int iz) const {
    const int last = tile_.heightmapResolution() - 1;
    if (ix < 0) return Matches(n_.left);
    if (ix > last) return Matches(n_.right);
    if (iz < 0) return Matches(n_.bottom);
    if (iz > last) return Matches(n_.top);
    return true;
  }

 private:
  bool Matches(const TerrainData* other) const {
    return other && other->heightmapResolution() == tile_.heightmapResolution();
  }
  float Across(const TerrainData* other, int nx, int nz, int ix, int iz) const {
    if (!Matches(other)) return tile_.GetHeight(ix, iz);  // clamps to the edge
    return other->GetHeight(nx, nz);
  }
  const TerrainData& tile_;
  TerrainNeighbors n_;
};

// Central differences `step` samples apart, one-sided where no neighbour continues the grid.
Vec3 NormalAt(const StitchedHeights& h, int ix, int iz, int step, float dx, float dz) {
  const int xl = h.Has(ix - step, iz) ? ix - step : ix, xr = h.Has(ix + step, iz) ? ix + step : ix;
  const int zb = h.Has(ix, iz - step) ? iz - step : iz, zt = h.Has(ix, iz + step) ? iz + step : iz;
  const float slopeX = (h.At(xr, iz) - h.At(xl, iz)) / (dx * static_cast<float>(std::max(xr - xl, 1)));
  const float slopeZ = (h.At(ix, zt) - h.At(ix, zb)) / (dz * static_cast<float>(std::max(zt - zb, 1)));
  return glm::normalize(Vec3(-slopeX, 1.0f, -slopeZ));
}

void AddSkirt(Mesh& mesh, const std::vector<uint32_t>& border, float depth) {
  // The border runs round the tile; each segment gets a wall hanging down, facing outwards.
  const Vec3 centre = (mesh.bounds().min + mesh.bounds().max) * 0.5f;
  for (size_t i = 0; i + 1 < border.size(); ++i) {
    const uint32_t a = border[i], b = border[i + 1];
    const auto a2 = static_cast<uint32_t>(mesh.positions.size());
    for (uint32_t top : {a, b}) {
      mesh.positions.push_back(mesh.positions[top] - Vec3(0, depth, 0));
      mesh.normals.push_back(mesh.normals[top]);
      mesh.uvs.push_back(mesh.uvs[top]);
    }
    const uint32_t b2 = a2 + 1;
    const Vec3 outward = (mesh.positions[a] + mesh.positions[b]) * 0.5f - centre;
    const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[a2] - mesh.positions[a]);
    if (glm::dot(Vec3(face.x, 0, face.z), Vec3(outward.x, 0, outward.z)) >= 0.0f) {
      mesh.indices.insert(mesh.indices.end(), {a, b, a2, b, b2, a2});
    } else {
      mesh.indices.insert(mesh.indices.end(), {a, a2, b, b, a2, b2});
    }
  }
}

// Sample indices from first to last: every step-th, always ending on the last.
std::vector<int> SampleIndices(int first, int last, int step) {
  std::vector<int> samples;
  for (int i = first; i < last; i += step) samples.push_back(i);
  samples.push_back(last);
  return samples;
}

}  // namespace

std::array<int, 3> TerrainLodSteps(int resolution) {
  int finest = 1;
  while ((resolution - 1) / finest > 64) finest *= 2;
  return {finest, finest * 2, finest * 4};
}

MeshPtr BuildTerrainMesh(const TerrainData& tile, const TerrainNeighbors& neighbors, int step, float skirtDepth) {
  const int last = tile.heightmapResolution() - 1;
  return BuildTerrainMesh(tile, neighbors, step, skirtDepth, {0, 0, last, last});
}

MeshPtr BuildTerrainMesh(const TerrainData& tile, const TerrainNeighbors& neighbors, int step, float skirtDepth,
                         const TerrainSampleRange& range) {
  auto mesh = std::make_shared<Mesh>("Terrain");
  const int resolution = tile.heightmapResolution();
  step = std::clamp(step, 1, std::max(resolution - 1, 1));
  const StitchedHeights heights(tile, neighbors);
  const float dx = tile.size().x / static_cast<float>(resolution - 1);
  const float dz = tile.size().z / static_cast<float>(resolution - 1);
  const std::vector<int> xs = SampleIndices(range.firstX, range.lastX, step);
  const std::vector<int> zs = SampleIndices(range.firstZ, range.lastZ, step);
  const auto nx = static_cast<uint32_t>(xs.size()), nz = static_cast<uint32_t>(zs.size());
  for (int iz : zs) {
    for (int ix : xs) {
      mesh->positions.emplace_back(dx * static_cast<float>(ix), heights.At(ix, iz), dz * static_cast<float>(iz));
      mesh->normals.push_back(NormalAt(heights, ix, iz, step, dx, dz));
      mesh->uvs.emplace_back(static_cast<float>(ix) / (resolution - 1), static_cast<float>(iz) / (resolution - 1));
    }
  }
  // Quads split along the same diagonal as the collider's cells.
  for (uint32_t r = 0; r + 1 < nz; ++r) {
    for (uint32_t c = 0; c + 1 < nx; ++c) {
      const uint32_t i00 = r * nx + c, i10 = i00 + 1, i01 = i00 + nx, i11 = i01 + 1;
      mesh->indices.insert(mesh->indices.end(), {i00, i01, i10, i10, i01, i11});
    }
  }
  mesh->MarkChanged();
  if (skirtDepth > 0.0f) {
    std::vector<uint32_t> border;
    for (uint32_t c = 0; c < nx; ++c) border.push_back(c);                       // z = first, towards +x
    for (uint32_t r = 1; r < nz; ++r) border.push_back(r * nx + nx - 1);         // x = last, towards +z
    for (uint32_t c = nx - 1; c-- > 0;) border.push_back((nz - 1) * nx + c);     // z = last, towards -x
    for (uint32_t r = nz - 1; r-- > 0;) border.push_back(r * nx);                // x = first, back to start
    AddSkirt(*mesh, border, skirtDepth);
    mesh->MarkChanged();
  }
  return mesh;
}

std::vector<TerrainSampleRange> TerrainPatches(int resolution, int perSide, int alignment) {
  const int cells = std::max(resolution - 1, 1);
  alignment = std::max(alignment, 1);
  // Cuts on the alignment, as even as it allows; a cut that would leave an empty patch is dropped.
  std::vector<int> cuts{0};
  for (int k = 1; k < std::max(perSide, 1); ++k) {
    const int cut = (cells * k / perSide + alignment / 2) / alignment * alignment;
    if (cut > cuts.back() && cut < cells) cuts.push_back(cut);
  }
  cuts.push_back(cells);
  std::vector<TerrainSampleRange> patches;
  for (size_t z = 0; z + 1 < cuts.size(); ++z) {
    for (size_t x = 0; x + 1 < cuts.size(); ++x) patches.push_back({cuts[x], cuts[z], cuts[x + 1], cuts[z + 1]});
  }
  return patches;
}

}  // namespace host
