#include "host/render/mesh_generators.h"

#include <algorithm>
#include <cmath>

#include "host/render/mesh_builder.h"

namespace host::meshes {
namespace {

constexpr float kTau = 2.0f * math::kPi;

// Every generator returns through here, as the builder only appends and the bounds would otherwise
// stay at zero.
MeshPtr Finish(MeshPtr mesh) {
  mesh->MarkChanged();
  return mesh;
}

// The normal, u and v must be unit vectors along three different axes, so that the component-wise
// products pick out one half extent each. For size (2, 4, 6) the +x face has its centre at (1, 0,
// 0), du (0, 0, 3) and dv (0, 2, 0), giving corners at y = ±2 and z = ±3.
void BoxFace(MeshBuilder& b, const Vec3& normal, const Vec3& u, const Vec3& v, const Vec3& half) {
  const Vec3 centre = normal * half;
  const Vec3 du = u * half, dv = v * half;
  const uint32_t i0 = b.Vertex(centre - du - dv, normal, {0, 0});
  const uint32_t i1 = b.Vertex(centre + du - dv, normal, {1, 0});
  const uint32_t i2 = b.Vertex(centre + du + dv, normal, {1, 1});
  const uint32_t i3 = b.Vertex(centre - du + dv, normal, {0, 1});
  b.Quad(i0, i1, i2, i3);
}

// A ring of `segments + 1` vertices (the seam is doubled for the texture) at height y.
uint32_t SideRing(MeshBuilder& b, float radius, float y, float v, int segments) {
  uint32_t first = 0;
  for (int s = 0; s <= segments; ++s) {
    const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const Vec3 n(std::cos(a), 0, std::sin(a));
    // The last vertex repeats the first position with u = 1 instead of 0; sharing one vertex would
    // squeeze the whole texture backwards into the last segment.
    const uint32_t i = b.Vertex(n * radius + Vec3(0, y, 0), n, {static_cast<float>(s) / segments, v});
    if (s == 0) first = i;
  }
  return first;
}

// A triangle fan around a centre vertex. It has its own rim vertices because the side ring's
// normals point outwards, not along y; `facing` is +1 for a top and -1 for a bottom.
void Cap(MeshBuilder& b, float radius, float y, float facing, int segments) {
  const Vec3 n(0, facing, 0);
  const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
  const uint32_t first = centre + 1;
  for (int s = 0; s < segments; ++s) {
    const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
    b.Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    // The modulo closes the fan: with 24 segments the last triangle uses rim vertices 23 and 0. No
    // doubled seam is needed, since the texture coordinates follow the position on the disc.
    b.Triangle(centre, first + s, first + (s + 1) % segments);
  }
}

struct SphereRow {
  float polarAngle;  // 0 at the top pole, pi at the bottom
  float yOffset;     // capsules push the two halves apart
};

// Latitude rows of `segments + 1` vertices each, with sphere normals, joined by quads.
void SphereRows(MeshBuilder& b, float radius, int segments, const std::vector<SphereRow>& rows) {
  const float totalHeight = rows.front().yOffset - rows.back().yOffset + 2.0f * radius;
  uint32_t first = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const float theta = rows[r].polarAngle;
    for (int s = 0; s <= segments; ++s) {
      const float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      const Vec3 p = n * radius + Vec3(0, rows[r].yOffset, 0);
      // v follows height, from 0 at the lowest point to 1 at the highest, so a capsule's texture
      // is not stretched along its straight part. With radius 0.5 and offsets of ±0.5, the upper
      // equator at y = 0.5 gets (0.5 + 1) / 2 = 0.75.
      const float v = (p.y - (rows.back().yOffset - radius)) / totalHeight;
      const uint32_t i = b.Vertex(p, n, {static_cast<float>(s) / segments, v});
      if (r == 0 && s == 0) first = i;
    }
  }
  // Quads touching a pole have one corner twice; only their real triangle is kept.
  const uint32_t columns = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r + 1 < rows.size(); ++r) {
    for (uint32_t c = 0; c < static_cast<uint32_t>(segments); ++c) {
      const uint32_t i = first + r * columns + c;
      const uint32_t a = i, bb = i + columns, cc = i + columns + 1, d = i + 1;
      if (r == 0) {
        // Here a and d both lie on the top pole; in the last band bb and cc both lie on the bottom
        // one.
        b.Triangle(a, bb, cc);
      } else if (r + 2 == rows.size()) {
        b.Triangle(a, bb, d);
      } else {
        b.Quad(a, bb, cc, d);
      }
    }
  }
}

}  // namespace

MeshPtr Box(const Vec3& size) { return Box(size, kAllBoxFaces); }

MeshPtr Box(const Vec3& size, unsigned faces) {
  auto mesh = std::make_shared<Mesh>("Box");
  MeshBuilder b(*mesh);
  const Vec3 half = size * 0.5f;
  struct Face {
    BoxFaces bit;
    Vec3 normal, u, v;
  };
  static constexpr Face kFaces[] = {{kFacePlusX, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {kFaceMinusX, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                    {kFacePlusY, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {kFaceMinusY, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                    {kFacePlusZ, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {kFaceMinusZ, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const Face& face : kFaces) {
    if (faces & face.bit) BoxFace(b, face.normal, face.u, face.v, half);
  }
  return Finish(mesh);
}

MeshPtr Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  auto mesh = std::make_shared<Mesh>("Cylinder");
  MeshBuilder b(*mesh);
  const float h = height * 0.5f;
  const uint32_t bottom = SideRing(b, radius, -h, 0.0f, segments);
  // Must directly follow the bottom ring: GridQuads treats the two as consecutive rows. With 24
  // segments they are vertices 0 to 24 and 25 to 49.
  SideRing(b, radius, h, 1.0f, segments);
  b.GridQuads(bottom, 2, segments + 1);
  Cap(b, radius, h, 1.0f, segments);
  Cap(b, radius, -h, -1.0f, segments);
  return Finish(mesh);
}

MeshPtr Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  // Two rings give a pole row, an equator and a pole row, the least that encloses a volume.
  rings = std::max(rings, 2);
  auto mesh = std::make_shared<Mesh>("Sphere");
  MeshBuilder b(*mesh);
  std::vector<SphereRow> rows;
  for (int r = 0; r <= rings; ++r) rows.push_back({math::kPi * static_cast<float>(r) / rings, 0.0f});
  SphereRows(b, radius, segments, rows);
  return Finish(mesh);
}

MeshPtr Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  // An odd count is rounded down, so 7 becomes 6.
  rings = std::max(rings, 2) / 2 * 2;  // even, so both caps end on the equator
  auto mesh = std::make_shared<Mesh>("Capsule");
  MeshBuilder b(*mesh);
  // The distance from the origin to each cap's centre. Radius 0.5 and height 2 give 0.5; a height
  // under twice the radius gives 0, which leaves a plain sphere.
  const float offset = std::max(height * 0.5f - radius, 0.0f);
  std::vector<SphereRow> rows;
  for (int r = 0; r <= rings / 2; ++r) rows.push_back({math::kPi * static_cast<float>(r) / rings, offset});
  // The equator is added a second time at the lower offset, and the band between the two equator
  // rows forms the straight side. With 8 rings that makes 5 + 5 = 10 rows.
  for (int r = rings / 2; r <= rings; ++r) rows.push_back({math::kPi * static_cast<float>(r) / rings, -offset});
  SphereRows(b, radius, segments, rows);
  return Finish(mesh);
}

MeshPtr Plane(float width, float depth, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  auto mesh = std::make_shared<Mesh>("Plane");
  MeshBuilder b(*mesh);
  // One more vertex than quads each way: 1 subdivision gives 4 vertices and one quad.
  const auto n = static_cast<uint32_t>(subdivisions + 1);
  for (uint32_t r = 0; r < n; ++r) {
    for (uint32_t c = 0; c < n; ++c) {
      const float u = static_cast<float>(c) / subdivisions, v = static_cast<float>(r) / subdivisions;
      b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  }
  b.GridQuads(0, n, n);
  return Finish(mesh);
}

MeshPtr TerrainGrid(const std::vector<float>& heights, int resolution, Vec2 size,
                    const std::vector<Vec3>& normals) {
  auto mesh = std::make_shared<Mesh>("TerrainGrid");
  // At least 2, or the spacing below would divide by zero. `heights` must hold n * n samples, and
  // so must `normals` when it is given.
  const auto n = static_cast<uint32_t>(std::max(resolution, 2));
  const float dx = size.x / static_cast<float>(n - 1), dz = size.y / static_cast<float>(n - 1);
  auto height = [&](int c, int r) {
    c = std::clamp(c, 0, static_cast<int>(n) - 1);
    r = std::clamp(r, 0, static_cast<int>(n) - 1);
    return heights[static_cast<size_t>(r) * n + c];
  };
  MeshBuilder b(*mesh);
  for (uint32_t r = 0; r < n; ++r) {
    for (uint32_t c = 0; c < n; ++c) {
      Vec3 normal;
      if (!normals.empty()) {
        normal = normals[r * n + c];
      } else {
        const int ci = static_cast<int>(c), ri = static_cast<int>(r);
        // Central differences; one-sided at the border because the clamp repeats the edge sample.
        const float sx = dx * static_cast<float>(std::min<int>(ci + 1, n - 1) - std::max(ci - 1, 0));
        const float sz = dz * static_cast<float>(std::min<int>(ri + 1, n - 1) - std::max(ri - 1, 0));
        // The upward normal of a slope is (-dh/dx, 1, -dh/dz). A rise of 2 over a span of 10 along
        // x gives (-0.2, 1, 0), which Vertex then normalises.
        normal = Vec3(-(height(ci + 1, ri) - height(ci - 1, ri)) / sx, 1.0f,
                      -(height(ci, ri + 1) - height(ci, ri - 1)) / sz);
      }
      b.Vertex({dx * static_cast<float>(c), heights[r * n + c], dz * static_cast<float>(r)}, normal,
               {static_cast<float>(c) / (n - 1), static_cast<float>(r) / (n - 1)});
    }
  }
  b.GridQuads(0, n, n);
  return Finish(mesh);
}

MeshPtr Ribbon(const std::vector<Vec3>& points, float width, bool closed, float lift) {
  auto mesh = std::make_shared<Mesh>("Ribbon");
  // One point has no direction to follow, so the result is an empty mesh with zero bounds.
  if (points.size() < 2) return Finish(mesh);
  MeshBuilder b(*mesh);
  const size_t count = points.size();
  const size_t rows = closed ? count + 1 : count;  // a closed strip repeats its first row
  float travelled = 0.0f;
  for (size_t i = 0; i < rows; ++i) {
    const Vec3& p = points[i % count];
    // The tangent runs from the previous point to the next. On a closed line both wrap round, so
    // the first and the repeated row get the same frame and meet without a crack; on an open line
    // the ends use their single neighbour.
    const Vec3& prev = (i == 0) ? (closed ? points[count - 1] : points[0]) : points[(i - 1) % count];
    const Vec3& next = (i + 1 >= count && !closed) ? points[count - 1] : points[(i + 1) % count];
    const Vec3 tangent = math::Normalized(next - prev);
    const Vec3 right = math::Normalized(glm::cross(math::kUp, tangent));
    const Vec3 up = math::Normalized(glm::cross(tangent, right));
    if (i > 0) travelled += glm::length(p - points[(i - 1) % count]);
    // Dividing by the width keeps the texture's proportions: 10 units along a strip 4 wide gives v
    // = 2.5. The repeated row of a closed strip carries the full loop length instead of falling
    // back to 0.
    const float v = travelled / std::max(width, 1e-3f);
    const Vec3 centre = p + up * lift;
    b.Vertex(centre - right * (width * 0.5f), up, {0.0f, v});
    b.Vertex(centre + right * (width * 0.5f), up, {1.0f, v});
  }
  for (uint32_t i = 0; i + 1 < rows; ++i) {
    // Each row added two vertices, left then right, so row i starts at 2 * i.
    const uint32_t l = i * 2;
    b.Quad(l, l + 2, l + 3, l + 1);
  }
  return Finish(mesh);
}

}  // namespace host::meshes
