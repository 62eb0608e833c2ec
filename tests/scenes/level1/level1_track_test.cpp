// The ground, road, scenery, fences and route of Level1 as the track part lays them out.

#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "host/core/frame_output.h"
#include "host/physics/box_set_collider.h"
#include "host/physics/physics.h"
#include "host/physics/terrain.h"
#include "host/physics/terrain_collider.h"
#include "host/render/mesh_renderer.h"
#include "host/render/terrain_mesh_builder.h"
#include "presentation/terrain_neighbors.h"
#include "track_and_vehicles_fixture.h"
#include "vehicle/waypoint_circuit.h"

namespace {

using host::Vec3;
using level1_test::TrackAndVehicles;

// World positions of every vertex a renderer draws.
template <class Visit>
void ForEachDrawnVertex(const host::MeshRenderer& renderer, Visit visit) {
  // Walks the vertex list rather than the indices, so a vertex shared by several triangles is
  // visited once.
  for (const Vec3& p : renderer.mesh->positions) visit(renderer.transform().TransformPoint(p));
}

TEST_F(TrackAndVehicles, EnvHoldsTheTerrainRoadAndProps) {
  ASSERT_TRUE(refs_.environment);
  EXPECT_EQ(refs_.environment->name(), "Env");
  for (const char* part : {"Terrain", "Road", "Props"}) {
    EXPECT_NE(refs_.environment->transform().Find(part), nullptr) << part;
  }
}

TEST_F(TrackAndVehicles, SixteenTerrainTilesInStitchingOrderOnTheTerrainLayer) {
  host::Transform& grid = *refs_.environment->transform().Find("Terrain");
  ASSERT_NE(grid.gameObject().GetComponent<presentation::TerrainNeighbors>(), nullptr);
  ASSERT_EQ(grid.childCount(), 16u);
  const scenes::TerrainHeights& ground = layout().terrain;
  // Child k is compared with layout tile k, so the order of the children matters as much as their
  // places.
  for (size_t k = 0; k < grid.childCount(); ++k) {
    const host::SceneObject& tile = grid.GetChild(k)->gameObject();
    SCOPED_TRACE(tile.name());
    EXPECT_EQ(tile.layer(), refs_.terrainLayer);
    ASSERT_NE(tile.GetComponent<host::Terrain>(), nullptr);
    EXPECT_NE(tile.GetComponent<host::TerrainCollider>(), nullptr);
    // Row 0 is the +z side, each row runs from -x: the layout's own tile order.
    const Vec3 corner = tile.transform().position();
    EXPECT_FLOAT_EQ(corner.x, ground.tiles[k].origin.x);
    EXPECT_FLOAT_EQ(corner.z, ground.tiles[k].origin.z);
    // A tile's heights count up from its own base, so the base drops to the lowest ground when
    // that is below zero: a minimum of -4 puts it at -4, a minimum of 3 leaves it at 0.
    EXPECT_FLOAT_EQ(corner.y, std::min(0.0f, ground.minHeight)) << "heights read as world heights";
  }
  // The loop only compares the tiles with the layout; these two lines check the direction itself,
  // with the first child at greater z than the last and at smaller x than the second.
  EXPECT_GT(grid.GetChild(0)->position().z, grid.GetChild(15)->position().z);
  EXPECT_LT(grid.GetChild(0)->position().x, grid.GetChild(1)->position().x);
}

// The ring of ground round the tiles: it meets the tiles' outer edge just under it (no gap to
// see the sky through), never rises over the tiles, faces up and reaches farther than any
// camera sees from inside the world (the fly-over's 1500 m far plane).
TEST_F(TrackAndVehicles, AGroundRingCarriesTheWorldOnPastItsEdge) {
  host::Transform* ring = refs_.environment->transform().Find("GroundRing");
  ASSERT_NE(ring, nullptr);
  const auto renderers = ring->gameObject().GetComponentsInChildren<host::MeshRenderer>(true);
  ASSERT_EQ(renderers.size(), 4u) << "one piece per side";
  const scenes::TerrainHeights& ground = layout().terrain;
  const float size = ground.tileSize * static_cast<float>(ground.tilesPerSide);
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& tile : ground.tiles) {
    minX = std::min(minX, tile.origin.x);
    maxX = std::max(maxX, tile.origin.x + ground.tileSize);
  }
  // Confirms that the tiles span the full width along x before the limits are used to tell inside
  // from outside.
  ASSERT_FLOAT_EQ(maxX - minX, size);
  // Rows run from +z to -z, so the last tile gives the lowest z and the first one, plus its own
  // size, the highest.
  const float minZ = ground.tiles.back().origin.z, maxZ = ground.tiles.front().origin.z + ground.tileSize;
  float reach = 0;
  int onTheEdge = 0;
  for (const host::MeshRenderer* renderer : renderers) {
    EXPECT_EQ(renderer->gameObject().layer(), refs_.terrainLayer);
    for (size_t i = 0; i < renderer->mesh->positions.size(); ++i) {
      const Vec3 p = renderer->transform().TransformPoint(renderer->mesh->positions[i]);
      // Reach is measured along x only, as the farthest distance past either the -x or the +x
      // edge.
      reach = std::max({reach, minX - p.x, p.x - maxX});
      // The 1 m margin keeps vertices on the shared border out of the "below the ground" check;
      // the border has its own check below.
      const bool insideTiles = p.x > minX + 1 && p.x < maxX - 1 && p.z > minZ + 1 && p.z < maxZ - 1;
      if (insideTiles) {
        EXPECT_LT(p.y, ground.HeightAt(p.x, p.z)) << p.x << ", " << p.z;
      }
      // Takes the -x border as the sample, leaving out its corners. The ground is read 1 cm inside
      // the tiles, and the ring must lie 0.3 m below it, give or take 5 cm.
      if (std::abs(p.x - minX) < 0.01f && p.z > minZ + 1 && p.z < maxZ - 1) {
        EXPECT_NEAR(p.y, ground.HeightAt(minX + 0.01f, p.z) - 0.3f, 0.05f) << p.z;
        ++onTheEdge;
      }
      EXPECT_GT(renderer->mesh->normals[i].y, 0.0f);
    }
  }
  // Also proves that the height check above really ran: without vertices on that border it would
  // pass unseen.
  EXPECT_GT(onTheEdge, 100) << "the ring follows the edge sample by sample";
  EXPECT_GT(reach, 1500.0f);
}

// The ring drawn as one surface: every segment of its seam row and of its outermost row borders
// one triangle, every other edge two, once each way round (a T-junction leaves an edge bordering
// one triangle inside the ring, where a crack would show the sky). The seam has a point at each
// edge point of the tiles' finest level of detail and nowhere else, and the rows beyond it, coarse,
// cost fewer triangles than the seam does.
TEST_F(TrackAndVehicles, TheGroundRingIsOneSurfaceStitchedToTheTilesFinestEdge) {
  host::Transform* ring = refs_.environment->transform().Find("GroundRing");
  ASSERT_NE(ring, nullptr);
  const scenes::TerrainHeights& ground = layout().terrain;
  const float size = ground.tileSize * static_cast<float>(ground.tilesPerSide);
  Vec3 min(ground.tiles.front().origin);
  for (const auto& tile : ground.tiles) min = glm::min(min, tile.origin);
  const float seamSpacing = ground.spacing() * static_cast<float>(host::TerrainLodSteps(ground.resolution)[0]);
  const auto seamPoints = static_cast<size_t>(std::lround(4.0f * size / seamSpacing));
  const auto onSeam = [&](const Vec3& p) {
    const bool onX = std::abs(p.x - min.x) < 1e-3f || std::abs(p.x - min.x - size) < 1e-3f;
    const bool onZ = std::abs(p.z - min.z) < 1e-3f || std::abs(p.z - min.z - size) < 1e-3f;
    return (onX && p.z > min.z - 1e-3f && p.z < min.z + size + 1e-3f) ||
           (onZ && p.x > min.x - 1e-3f && p.x < min.x + size + 1e-3f);
  };
  // Points by position, shared between the sides along their ends.
  std::vector<Vec3> points;
  const auto pointId = [&](const Vec3& p) {
    for (size_t i = 0; i < points.size(); ++i) {
      if (glm::distance(points[i], p) < 1e-3f) return i;
    }
    points.push_back(p);
    return points.size() - 1;
  };
  std::map<std::pair<size_t, size_t>, int> directedEdges;
  size_t triangles = 0;
  float outermost = 0;
  for (const host::MeshRenderer* renderer : ring->gameObject().GetComponentsInChildren<host::MeshRenderer>(true)) {
    const host::Mesh& mesh = *renderer->mesh;
    std::vector<size_t> ids;
    for (const Vec3& p : mesh.positions) {
      const Vec3 world = renderer->transform().TransformPoint(p);
      ids.push_back(pointId(world));
      outermost = std::max(outermost, std::abs(world.x - (min.x + 0.5f * size)));
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3, ++triangles) {
      for (size_t k = 0; k < 3; ++k) ++directedEdges[{ids[mesh.indices[t + k]], ids[mesh.indices[t + (k + 1) % 3]]}];
    }
  }
  const auto onOutermost = [&](const Vec3& p) {
    return std::abs(std::max(std::abs(p.x - min.x - 0.5f * size), std::abs(p.z - min.z - 0.5f * size)) - outermost) < 0.5f;
  };
  size_t seamSegments = 0;
  for (const auto& [edge, count] : directedEdges) {
    const Vec3 a = points[edge.first], b = points[edge.second];
    SCOPED_TRACE(testing::Message() << "edge " << a.x << ", " << a.z << " to " << b.x << ", " << b.z);
    EXPECT_EQ(count, 1) << "drawn twice the same way round";
    if (directedEdges.count({edge.second, edge.first})) continue;
    if (onSeam(a) && onSeam(b)) {
      ++seamSegments;
      EXPECT_NEAR(glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)), seamSpacing, 1e-3f) << "a seam segment spans one tile cell";
    } else {
      EXPECT_TRUE(onOutermost(a) && onOutermost(b)) << "an open edge inside the ring";
    }
  }
  EXPECT_EQ(seamSegments, seamPoints);
  size_t seamVertices = 0;
  for (const Vec3& p : points) {
    if (!onSeam(p)) continue;
    ++seamVertices;
    // On a finest-detail edge vertex of the tiles.
    const float along = std::abs(p.x - min.x) < 1e-3f || std::abs(p.x - min.x - size) < 1e-3f ? p.z - min.z : p.x - min.x;
    const float cells = along / seamSpacing;
    EXPECT_NEAR(cells, std::round(cells), 1e-3f) << p.x << ", " << p.z;
  }
  EXPECT_EQ(seamVertices, seamPoints);
  EXPECT_LE(triangles, 2 * seamPoints) << "the rows past the seam cost no more than the seam itself";
}

TEST_F(TrackAndVehicles, TilesAreStitchedToTheirNeighboursAtSceneStart) {
  // The neighbours are linked when the scene starts, so one frame has to run before they can be
  // read.
  engine_.Frames(1);
  host::Transform& grid = *refs_.environment->transform().Find("Terrain");
  const auto tile = [&](int row, int column) {
    // Four tiles to a row: row 1, column 2 is child 6.
    return grid.GetChild(static_cast<size_t>(row * 4 + column))->gameObject().GetComponent<host::Terrain>();
  };
  EXPECT_EQ(tile(1, 1)->leftNeighbor(), tile(1, 0));
  EXPECT_EQ(tile(1, 1)->rightNeighbor(), tile(1, 2));
  // Top means toward +z, which is the lower row number; row 0 therefore has nothing above it.
  EXPECT_EQ(tile(1, 1)->topNeighbor(), tile(0, 1));
  EXPECT_EQ(tile(1, 1)->bottomNeighbor(), tile(2, 1));
  EXPECT_EQ(tile(0, 0)->topNeighbor(), nullptr);
}

TEST_F(TrackAndVehicles, TerrainTilesCarryTheCarvedGround) {
  host::Transform& grid = *refs_.environment->transform().Find("Terrain");
  // Along the road the tile under each point reads the road's own height.
  for (float d = 0.0f; d < layout().centreline.length(); d += 97.0f) {
    const Vec3 p = layout().centreline.At(d).position;
    for (host::Transform* child : grid.children()) {
      const host::Terrain& terrain = *child->gameObject().GetComponent<host::Terrain>();
      const Vec3 corner = terrain.GetPosition();
      const Vec3 size = terrain.terrainData().size();
      // The comparisons are strict, so a point exactly on a shared edge is checked against both
      // tiles, which must agree there.
      if (p.x < corner.x || p.x > corner.x + size.x || p.z < corner.z || p.z > corner.z + size.z) continue;
      // SampleHeight counts from the tile's base, so the corner's y is added to get a world
      // height.
      EXPECT_NEAR(corner.y + terrain.SampleHeight(p), p.y, 0.05f) << "at " << d << " m";
    }
  }
}

TEST_F(TrackAndVehicles, RoadLiesJustAboveTheCarvedGroundAllTheWayRound) {
  host::Transform& road = *refs_.environment->transform().Find("Road");
  ASSERT_GT(road.childCount(), 10u);
  float covered = 0.0f;
  for (host::MeshRenderer* stretch : road.gameObject().GetComponentsInChildren<host::MeshRenderer>()) {
    ASSERT_EQ(stretch->materials.size(), 2u);
    EXPECT_EQ(stretch->materials[1]->name, "Dirt");
    const host::Mesh& mesh = *stretch->mesh;
    // Submesh 1 is drawn with materials[1], the dirt checked above; the other submesh is not
    // measured here.
    const host::Submesh surface = mesh.submesh(1);
    // The set drops repeated indices, so each vertex is checked once and its size is the number of
    // vertices in the surface, which the length sum below relies on.
    std::set<uint32_t> used(mesh.indices.begin() + surface.firstIndex,
                            mesh.indices.begin() + surface.firstIndex + surface.indexCount);
    for (uint32_t i : used) {
      const Vec3 v = stretch->transform().TransformPoint(mesh.positions[i]);
      const float ground = layout().terrain.HeightAt(v.x, v.z);
      // Between 2 and 15 cm above the ground: lower and the terrain could show through the road,
      // higher and the road would visibly float.
      EXPECT_GT(v.y, ground + 0.02f);
      EXPECT_LT(v.y, ground + 0.15f);
    }
    // Vertices come in pairs across the road and n pairs span n - 1 steps: 22 vertices are 11
    // pairs, or 10 steps of length.
    covered += static_cast<float>(used.size() / 2 - 1) * layout().centreline.step();
  }
  // The sum reaches the full lap only if each stretch starts on the pair where the one before
  // ended; a gap between stretches would lose a step each time.
  EXPECT_NEAR(covered, layout().centreline.length(), 2.0f);
}

TEST_F(TrackAndVehicles, PropsStandOnTheCulledLayerClearOfTheRoadAndFences) {
  host::Transform& props = *refs_.environment->transform().Find("Props");
  const auto renderers = props.gameObject().GetComponentsInChildren<host::MeshRenderer>();
  ASSERT_GT(renderers.size(), 20u);
  // Batched: a few dozen renderers for hundreds of trees and rocks.
  EXPECT_LT(renderers.size(), 120u);
  // With a 12 m road this is 8 m from the centreline, beyond the fence line at 7.5 m.
  const float clear = 0.5f * layout().config.road.width + 2.0f;
  size_t vertices = 0;
  for (const host::MeshRenderer* r : renderers) {
    EXPECT_EQ(r->gameObject().layer(), refs_.propLayer);
    ForEachDrawnVertex(*r, [&](const Vec3& v) {
      ++vertices;
      // Tested on the drawn vertices, not on the props' origins, so a wide crown leaning toward
      // the road counts too.
      EXPECT_GE(layout().RoadDistanceAt(v.x, v.z), clear) << "a prop reaches over the road at " << v.x << ", " << v.z;
    });
  }
  EXPECT_GT(vertices, 50000u) << "the roadside is well wooded";
}

// Seen from far off (the fly-over sees the whole lap) every stretch of props is drawn from
// coarse shapes, and from a middle distance on from shapes between the fine and the coarse: the
// same looks in the same submeshes, ever fewer faces, within the same space.
TEST_F(TrackAndVehicles, PropsCarryCoarserLooksForFartherViews) {
  host::Transform& props = *refs_.environment->transform().Find("Props");
  for (const host::MeshRenderer* r : props.gameObject().GetComponentsInChildren<host::MeshRenderer>()) {
    SCOPED_TRACE(r->gameObject().name());
    ASSERT_NE(r->farMesh, nullptr);
    ASSERT_NE(r->midMesh, nullptr);
    if (r->gameObject().name().rfind("Props", 0) == 0) {
      EXPECT_LT(r->farMesh->triangleCount() * 2, r->mesh->triangleCount()) << "trees and rocks: far fewer faces";
    }
    EXPECT_GE(r->farDistance, 100.0f) << "near props keep their full shape";
    EXPECT_GE(r->midDistance, 30.0f) << "near props keep their full shape";
    EXPECT_LT(r->midDistance, r->farDistance);
    for (const host::Mesh* coarser : {r->midMesh.get(), r->farMesh.get()}) {
      EXPECT_EQ(coarser->submeshCount(), r->mesh->submeshCount());
      const host::Bounds near = r->mesh->bounds(), far = coarser->bounds();
      EXPECT_LT(glm::length(far.min - near.min) + glm::length(far.max - near.max), 1.0f);
    }
    EXPECT_LT(r->farMesh->triangleCount(), r->midMesh->triangleCount());
    EXPECT_LT(r->midMesh->triangleCount(), r->mesh->triangleCount());
  }
}

// The faces of a submesh that look straight up, each as the line along its middle from one short
// edge to the other (a post's or a rail's top, as the fly-over sees it), and their area.
struct TopFaces {
  std::vector<std::pair<Vec3, Vec3>> middles;
  float area = 0;
};
TopFaces TopsOf(const host::Mesh& mesh, uint32_t submesh) {
  TopFaces tops;
  const host::Submesh range = mesh.submesh(submesh);
  std::vector<Vec3> corners;
  for (uint32_t t = range.firstIndex; t + 2 < range.firstIndex + range.indexCount; t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
               c = mesh.positions[mesh.indices[t + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    if (glm::length(face) == 0 || face.y < 0.99f * glm::length(face)) continue;
    tops.area += 0.5f * glm::length(face);
    // A box's face is two triangles in a row: the second brings the quad's fourth corner.
    for (const Vec3& p : {a, b, c}) {
      if (std::none_of(corners.begin(), corners.end(), [&](const Vec3& q) { return glm::distance(p, q) < 1e-5f; })) corners.push_back(p);
    }
    if (corners.size() < 4) continue;
    // Corners go round the quad: the short edges are its shorter pair of opposite sides.
    std::sort(corners.begin() + 1, corners.end(), [&](const Vec3& p, const Vec3& q) {
      return glm::distance(corners[0], p) < glm::distance(corners[0], q);
    });
    // corners[1] is the nearest neighbour of corners[0] (the short edge), corners[3] the opposite one.
    tops.middles.push_back({(corners[0] + corners[1]) * 0.5f, (corners[2] + corners[3]) * 0.5f});
    corners.clear();
  }
  return tops;
}

// Fence pieces far off are drawn with fewer faces, the posts in the first submesh and the rails in
// the second as near, in the same space. Every face that looks up stays: from the fly-over the
// fence is a thin line of rail and post tops, which breaks up without them. Where one far rail
// spans several post gaps, it passes through every post on its way, near enough to the post's
// middle to stay inside it (a post is 12 cm thick, a rail 5 cm).
TEST_F(TrackAndVehicles, FencePiecesCarryACoarseLookForFarViews) {
  ASSERT_TRUE(refs_.raceBounds);
  const auto pieces = refs_.raceBounds->GetComponentsInChildren<host::MeshRenderer>();
  ASSERT_FALSE(pieces.empty());
  size_t nearRails = 0, farRails = 0;
  for (const host::MeshRenderer* r : pieces) {
    SCOPED_TRACE(r->gameObject().name());
    ASSERT_NE(r->farMesh, nullptr);
    EXPECT_GE(r->farDistance, 30.0f) << "near fences keep their full shape";
    ASSERT_EQ(r->farMesh->submeshCount(), 2u);
    ASSERT_EQ(r->mesh->submeshCount(), 2u);
    EXPECT_EQ(r->farMesh->submesh(0).indexCount, r->mesh->submesh(0).indexCount) << "posts";
    EXPECT_LT(r->farMesh->submesh(1).indexCount, r->mesh->submesh(1).indexCount) << "rails";
    const host::Bounds near = r->mesh->bounds(), far = r->farMesh->bounds();
    EXPECT_LT(glm::length(far.min - near.min) + glm::length(far.max - near.max), 1e-3f);
    const TopFaces posts = TopsOf(*r->mesh, 0), rails = TopsOf(*r->mesh, 1), farRails_ = TopsOf(*r->farMesh, 1);
    ASSERT_GT(posts.middles.size(), 10u);
    EXPECT_NEAR(TopsOf(*r->farMesh, 0).area, posts.area, 1e-3f * posts.area);
    EXPECT_NEAR(farRails_.area, rails.area, 0.01f * rails.area) << "rail tops as long as near";
    nearRails += rails.middles.size();
    farRails += farRails_.middles.size();
    for (const auto& [from, to] : farRails_.middles) {
      const Vec3 along(to.x - from.x, 0, to.z - from.z);
      for (const auto& post : posts.middles) {
        const Vec3 centre = (post.first + post.second) * 0.5f;
        const float t = glm::dot(Vec3(centre.x - from.x, 0, centre.z - from.z), along) / glm::dot(along, along);
        if (t <= 0.01f || t >= 0.99f) continue;
        const Vec3 onRail = from + along * t;
        const float off = glm::length(Vec3(centre.x - onRail.x, 0, centre.z - onRail.z));
        if (off > 0.5f) continue;  // a post of the other fence line, or of the rail's other end
        EXPECT_LT(off, 0.035f) << "a rail straying out of the post at " << centre.x << ", " << centre.z;
      }
    }
  }
  EXPECT_LT(farRails * 4, nearRails * 3) << "far rails span several post gaps where the fence runs straight";
}

// The walls are frictionless sets of deep boxes on the fence layer; each box's road-side face
// stands on the fence line and its far side lies well out in the field.
TEST_F(TrackAndVehicles, FencesRunAlongBothRoadEdgesUnderOneRoot) {
  ASSERT_TRUE(refs_.raceBounds);
  const auto walls = refs_.raceBounds->GetComponentsInChildren<host::BoxSetCollider>();
  ASSERT_FALSE(walls.empty());
  const float edge = 0.5f * layout().config.road.width;
  bool left = false, right = false;
  for (const host::BoxSetCollider* wall : walls) {
    const host::Transform& t = wall->transform();
    // Zero friction lets a bike slide along the wall instead of being caught by it.
    EXPECT_EQ(wall->friction, 0.0f);
    EXPECT_EQ(t.gameObject().layer(), refs_.fenceLayer);
    for (const host::BoxSetCollider::Box& box : wall->boxes()) {
      const Vec3 centre = t.TransformPoint(box.center);
      // Half the box's width as a world vector: the box's own rotation is applied first, then that
      // of the object carrying it.
      const Vec3 across = t.rotation() * (box.rotation * Vec3(0.5f * box.size.x, 0.0f, 0.0f));
      scenes::RoadProjection face = layout().ProjectOnRoad((centre - across).x, (centre - across).z);
      scenes::RoadProjection back = layout().ProjectOnRoad((centre + across).x, (centre + across).z);
      // The box's x axis may point toward the road or away from it, so the end nearer the
      // centreline is taken as the face.
      if (back.fromCentre < face.fromCentre) std::swap(face, back);
      // With a 12 m road the edge is at 6 m, so the face must lie between 7 and 8 m and the back
      // beyond 9 m.
      EXPECT_GT(face.fromCentre, edge + 1.0f);
      EXPECT_LT(face.fromCentre, edge + 2.0f);
      EXPECT_GT(back.fromCentre, edge + 3.0f);
      (face.lateral < 0 ? left : right) = true;
    }
  }
  EXPECT_TRUE(left && right);
  // Colliders draw nothing, so the fences need renderers of their own to be seen.
  EXPECT_FALSE(refs_.raceBounds->GetComponentsInChildren<host::MeshRenderer>().empty());
  EXPECT_FALSE(host::Physics::LayersCollide(refs_.wheelLayer, refs_.fenceLayer)) << "wheels would climb the fence";
}

// A level built for a run whose frames are not drawn keeps the fence pieces and every wall but
// gives the pieces no mesh: only the walls meet the bikes.
class UndrawnTrackAndVehicles : public TrackAndVehicles {
 protected:
  void SetUp() override {
    host::FrameOutput::SetDrawn(false);
    TrackAndVehicles::SetUp();
  }
  void TearDown() override { host::FrameOutput::SetDrawn(true); }
};

TEST_F(UndrawnTrackAndVehicles, FencePiecesHaveNoMeshButTheWallsStand) {
  ASSERT_TRUE(refs_.raceBounds);
  const auto pieces = refs_.raceBounds->GetComponentsInChildren<host::MeshRenderer>();
  ASSERT_FALSE(pieces.empty());
  for (const host::MeshRenderer* piece : pieces) {
    EXPECT_TRUE(piece->mesh->positions.empty());
    EXPECT_TRUE(!piece->farMesh || piece->farMesh->positions.empty());
  }
  size_t boxes = 0;
  for (const host::BoxSetCollider* wall : refs_.raceBounds->GetComponentsInChildren<host::BoxSetCollider>()) {
    boxes += wall->boxes().size();
  }
  EXPECT_GT(boxes, 800u);  // a box every 8 m along both sides of the 3.3 km road
}

TEST_F(TrackAndVehicles, TheCircuitRunsThroughTheLayoutWaypointsAlongTheRoad) {
  ASSERT_TRUE(refs_.circuit);
  vehicle::WaypointCircuit& circuit = *refs_.circuit;
  // Equal counts come first, because the loop indexes both lists with the same k.
  ASSERT_EQ(circuit.Waypoints().size(), layout().waypoints.size());
  for (size_t k = 0; k < layout().waypoints.size(); ++k) {
    const Vec3 at = circuit.Waypoints()[k]->position();
    EXPECT_NEAR(host::math::Distance(at, layout().waypoints[k]), 0.0f, 1e-3f);
  }
  // The route and the road are one curve: every route point lies on the centreline.
  for (float d = 0.0f; d < 3000.0f; d += 41.0f) {
    const Vec3 p = circuit.GetRoutePosition(d);
    // Only x and z are compared, so this holds the route to the road's line but says nothing about
    // its height.
    EXPECT_LT(layout().RoadDistanceAt(p.x, p.z), 0.3f) << "at " << d << " m";
  }
  // The two lengths are measured on separately built curves, so 2% is allowed: 60 m on a 3000 m
  // lap.
  EXPECT_NEAR(circuit.Length(), layout().centreline.length(), 0.02f * layout().centreline.length());
}

}  // namespace
