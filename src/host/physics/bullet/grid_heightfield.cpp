#include "host/physics/bullet/grid_heightfield.h"

#include <algorithm>
#include <cmath>

namespace host::bullet {
namespace {

// Marks our shapes among Bullet's, so telling them apart costs no dynamic_cast per ray.
constexpr int kGridHeightfieldTag = 0x67726964;  // "grid"

// One triangle against the segment, as Bullet's triangle ray callback judges it: the segment
// must cross the triangle's plane, and the crossing point lie inside all three edges (with the
// same small tolerance). The normal is of unit length and faces the segment's start.
bool CrossTriangle(const btVector3& v0, const btVector3& v1, const btVector3& v2, const btVector3& from,
                   const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 n = (v1 - v0).cross(v2 - v0);
  const btScalar planeDistance = v0.dot(n);
  const btScalar a = n.dot(from) - planeDistance;
  const btScalar b = n.dot(to) - planeDistance;
  if (a * b >= btScalar(0)) return false;
  const btScalar along = a / (a - b);
  if (along >= fraction) return false;
  const btScalar tolerance = n.length2() * btScalar(-0.0001);
  btVector3 point;
  point.setInterpolate3(from, to, along);
  const btVector3 p0 = v0 - point;
  const btVector3 p1 = v1 - point;
  const btVector3 p2 = v2 - point;
  if (p0.cross(p1).dot(n) < tolerance || p1.cross(p2).dot(n) < tolerance || p2.cross(p0).dot(n) < tolerance) {
    return false;
  }
  fraction = along;
  const btVector3 unit = n.normalized();
  normal = a <= btScalar(0) ? -unit : unit;
  return true;
}

}  // namespace

GridHeightfieldShape::GridHeightfieldShape(std::vector<float> heights, int samples, float width, float maxHeight,
                                           float length)
    : HeightSamples{std::move(heights)},
      btHeightfieldTerrainShape(samples, samples, values.data(), 0.0f, maxHeight, 1, false),
      samples_(samples) {
  const float cells = static_cast<float>(samples - 1);
  cell_ = btVector3(width / cells, 1.0f, length / cells);
  perCell_ = btVector3(1.0f / cell_.x(), 1.0f, 1.0f / cell_.z());
  setLocalScaling(cell_);
  // Bullet centres the grid on its bounding box: x and z about the middle sample, y about the
  // middle of the height range.
  halfCells_ = -cells / btScalar(2.0);
  halfHeight_ = btScalar(0.5) * maxHeight;
  offset_ = btVector3(halfCells_ * cell_.x(), 0, halfCells_ * cell_.z());
  setUserIndex(kGridHeightfieldTag);
}

const GridHeightfieldShape* GridHeightfieldShape::From(const btCollisionShape* shape) {
  if (shape->getShapeType() != TERRAIN_SHAPE_PROXYTYPE || shape->getUserIndex() != kGridHeightfieldTag) return nullptr;
  return static_cast<const GridHeightfieldShape*>(shape);
}

// Worked out in the same order as Bullet's own vertices, so both tests see the same triangles.
btVector3 GridHeightfieldShape::Corner(int x, int z) const {
  const btScalar height = values[static_cast<size_t>(z) * static_cast<size_t>(samples_) + static_cast<size_t>(x)];
  const btVector3 unscaled(halfCells_ + btScalar(x), height - halfHeight_, halfCells_ + btScalar(z));
  return unscaled * cell_;
}

// Both triangles of cell (x, z), in the order and winding Bullet's heightfield ray walk gives
// them, so the same sums are formed and the same hit comes out to the last bit.
//
// A triangle the segment passes clearly beside (its whole footprint more than kBeside cells off
// the triangle's side of the diagonal) is left out: the triangle test could not pass there (its
// tolerance reaches about 1e-4 of a cell past an edge), so the hits are the same.
bool GridHeightfieldShape::CastCell(int x, int z, const btVector3& from, const btVector3& to, btScalar& fraction,
                                    btVector3& normal) const {
  constexpr btScalar kBeside = 0.01f;
  // (Rounded differently from the cell walk, by far less than kBeside.)
  const btScalar u0 = (from.x() - offset_.x()) * perCell_.x() - btScalar(x);
  const btScalar u1 = (to.x() - offset_.x()) * perCell_.x() - btScalar(x);
  const btScalar v0 = (from.z() - offset_.z()) * perCell_.z() - btScalar(z);
  const btScalar v1 = (to.z() - offset_.z()) * perCell_.z() - btScalar(z);
  const bool mayMeetLower = std::min(u0 + v0, u1 + v1) < btScalar(1) + kBeside;
  const bool mayMeetUpper = std::max(u0 + v0, u1 + v1) > btScalar(1) - kBeside;
  const btVector3 c00 = Corner(x, z);
  const btVector3 c01 = Corner(x, z + 1);
  const btVector3 c10 = Corner(x + 1, z);
  const btVector3 c11 = Corner(x + 1, z + 1);
  const bool first = mayMeetLower && CrossTriangle(c00, c10, c01, from, to, fraction, normal);
  const bool second = mayMeetUpper && CrossTriangle(c10, c11, c01, from, to, fraction, normal);
  return first || second;
}

bool GridHeightfieldShape::CastLocal(const btVector3& from, const btVector3& to, btScalar& fraction,
                                     btVector3& normal, int& triangleIndex, bool& handled) const {
  // The cells under the segment's footprint, in grid units.
  const auto cellOf = [&](btScalar v, btScalar offset, btScalar size) { return std::floor((v - offset) / size); };
  const btScalar x0 = cellOf(std::min(from.x(), to.x()), offset_.x(), cell_.x());
  const btScalar x1 = cellOf(std::max(from.x(), to.x()), offset_.x(), cell_.x());
  const btScalar z0 = cellOf(std::min(from.z(), to.z()), offset_.z(), cell_.z());
  const btScalar z1 = cellOf(std::max(from.z(), to.z()), offset_.z(), cell_.z());
  handled = (x1 - x0 + 1) * (z1 - z0 + 1) <= kMaxCells;
  if (!handled) return false;
  const int last = samples_ - 2;
  int xFrom = std::max(0, static_cast<int>(x0));
  int xTo = std::min(last, static_cast<int>(x1));
  int zFrom = std::max(0, static_cast<int>(z0));
  int zTo = std::min(last, static_cast<int>(z1));
  if (xFrom > xTo || zFrom > zTo) return false;  // beside the tile
  // Cells are visited from the segment's start towards its end, as Bullet walks them: a hit on
  // the edge two cells share then comes from the same cell.
  const int xStep = to.x() < from.x() ? -1 : 1;
  const int zStep = to.z() < from.z() ? -1 : 1;
  if (xStep < 0) std::swap(xFrom, xTo);
  if (zStep < 0) std::swap(zFrom, zTo);
  bool hit = false;
  fraction = btScalar(1);
  for (int z = zFrom; z != zTo + zStep; z += zStep) {
    for (int x = xFrom; x != xTo + xStep; x += xStep) {
      if (CastCell(x, z, from, to, fraction, normal)) {
        hit = true;
        triangleIndex = z;
      }
    }
  }
  return hit;
}

btScalar GridHeightfieldShape::HighestUnder(const btVector3& lo, const btVector3& hi) const {
  const int last = samples_ - 1;
  const auto sampleAt = [](btScalar v, btScalar offset, btScalar size) {
    return static_cast<int>(std::floor((v - offset) / size));
  };
  const int x0 = std::max(0, sampleAt(lo.x(), offset_.x(), cell_.x()));
  const int x1 = std::min(last, sampleAt(hi.x(), offset_.x(), cell_.x()) + 1);
  const int z0 = std::max(0, sampleAt(lo.z(), offset_.z(), cell_.z()));
  const int z1 = std::min(last, sampleAt(hi.z(), offset_.z(), cell_.z()) + 1);
  btScalar highest = -BT_LARGE_FLOAT;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      highest = std::max(highest, btScalar(values[static_cast<size_t>(z) * static_cast<size_t>(samples_) + static_cast<size_t>(x)]));
    }
  }
  return highest == -BT_LARGE_FLOAT ? highest : highest - halfHeight_;
}

btScalar GridHeightfieldShape::SurfaceAt(btScalar gx, btScalar gz) const {
  const int x = std::clamp(static_cast<int>(std::floor(gx)), 0, samples_ - 2);
  const int z = std::clamp(static_cast<int>(std::floor(gz)), 0, samples_ - 2);
  const btScalar u = gx - btScalar(x);
  const btScalar v = gz - btScalar(z);
  const btScalar h00 = Sample(x, z);
  const btScalar h10 = Sample(x + 1, z);
  const btScalar h01 = Sample(x, z + 1);
  const btScalar h11 = Sample(x + 1, z + 1);
  // The cell's diagonal runs from (x + 1, z) to (x, z + 1).
  if (u + v <= btScalar(1)) return h00 + u * (h10 - h00) + v * (h01 - h00);
  return h11 + (btScalar(1) - u) * (h01 - h11) + (btScalar(1) - v) * (h10 - h11);
}

// The surface is flat on each triangle, so over the footprint it is highest at a corner of some
// triangle's part of it: a sample inside the footprint, a corner of the footprint, or where the
// footprint's edge crosses a cell edge or a diagonal.
btScalar GridHeightfieldShape::HighestOver(const btVector3& lo, const btVector3& hi) const {
  const btScalar last = btScalar(samples_ - 1);
  const btScalar gx0 = std::max(btScalar(0), (lo.x() - offset_.x()) / cell_.x());
  const btScalar gx1 = std::min(last, (hi.x() - offset_.x()) / cell_.x());
  const btScalar gz0 = std::max(btScalar(0), (lo.z() - offset_.z()) / cell_.z());
  const btScalar gz1 = std::min(last, (hi.z() - offset_.z()) / cell_.z());
  if (!(gx0 <= gx1 && gz0 <= gz1)) return -BT_LARGE_FLOAT;
  btScalar highest = -BT_LARGE_FLOAT;
  const auto consider = [&](btScalar gx, btScalar gz) { highest = std::max(highest, SurfaceAt(gx, gz)); };
  for (int z = static_cast<int>(std::ceil(gz0)); z <= static_cast<int>(std::floor(gz1)); ++z) {
    for (int x = static_cast<int>(std::ceil(gx0)); x <= static_cast<int>(std::floor(gx1)); ++x) {
      highest = std::max(highest, Sample(x, z));
    }
  }
  // Along an edge of the footprint at `fixed`, from `from` to `to` on the other axis: the cell
  // edges at whole numbers and the diagonals where the two coordinates add up to one.
  const auto edge = [&](btScalar fixed, btScalar from, btScalar to, bool alongX) {
    const auto at = [&](btScalar t) { alongX ? consider(t, fixed) : consider(fixed, t); };
    at(from);
    at(to);
    for (btScalar t = std::ceil(from); t <= to; t += btScalar(1)) at(t);
    for (btScalar t = std::ceil(from + fixed) - fixed; t <= to; t += btScalar(1)) {
      if (t >= from) at(t);
    }
  };
  edge(gz0, gx0, gx1, true);
  edge(gz1, gx0, gx1, true);
  edge(gx0, gz0, gz1, false);
  edge(gx1, gz0, gz1, false);
  return highest - halfHeight_;
}

namespace {

// Whether the box lies above the plane of triangle v0 v1 v2 by more than `clearance`, measured
// across the plane: its lowest point towards the plane is the centre less the half-axes'
// reach along the plane's normal.
bool BoxAbovePlane(const btVector3& v0, const btVector3& v1, const btVector3& v2, const btVector3& centre,
                   const btVector3 (&halfAxes)[3], btScalar clearance) {
  btVector3 n = (v1 - v0).cross(v2 - v0);
  if (n.y() < btScalar(0)) n = -n;
  const btScalar reach = std::abs(n.dot(halfAxes[0])) + std::abs(n.dot(halfAxes[1])) + std::abs(n.dot(halfAxes[2]));
  return n.dot(centre - v0) - reach > clearance * n.length();
}

}  // namespace

bool GridHeightfieldShape::BoxClearAbove(const btVector3& centre, const btVector3 (&halfAxes)[3],
                                         btScalar clearance) const {
  const auto extent = [&](int axis) {
    return std::abs(halfAxes[0][axis]) + std::abs(halfAxes[1][axis]) + std::abs(halfAxes[2][axis]) + clearance;
  };
  const btScalar ex = extent(0);
  const btScalar ez = extent(2);
  const auto cellOf = [](btScalar v, btScalar offset, btScalar perCell) {
    return static_cast<int>(std::floor((v - offset) * perCell));
  };
  const int last = samples_ - 2;
  const int x0 = std::max(0, cellOf(centre.x() - ex, offset_.x(), perCell_.x()));
  const int x1 = std::min(last, cellOf(centre.x() + ex, offset_.x(), perCell_.x()));
  const int z0 = std::max(0, cellOf(centre.z() - ez, offset_.z(), perCell_.z()));
  const int z1 = std::min(last, cellOf(centre.z() + ez, offset_.z(), perCell_.z()));
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // The cell's two triangles, split along the (x + 1, z)-(x, z + 1) diagonal.
      const btVector3 c00 = Corner(x, z);
      const btVector3 c01 = Corner(x, z + 1);
      const btVector3 c10 = Corner(x + 1, z);
      const btVector3 c11 = Corner(x + 1, z + 1);
      if (!BoxAbovePlane(c00, c10, c01, centre, halfAxes, clearance)) return false;
      if (!BoxAbovePlane(c10, c11, c01, centre, halfAxes, clearance)) return false;
    }
  }
  return true;
}

}  // namespace host::bullet
