#pragma once
// A terrain tile's collision shape: Bullet's heightfield over a copy of the tile's samples, plus
// a ray test answered from the samples directly. A suspension ray is about a metre long and
// crosses one or two grid cells; walking Bullet's generic concave ray path for it (transforms,
// cell stepping, a callback per triangle) costs several times the few plane tests it needs.
// The direct test finds the same triangle and reports the same fraction and normal.

#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace host::bullet {

// Copies are kept in a base so the heights outlive Bullet's view of them.
struct HeightSamples {
  std::vector<float> values;
};

class GridHeightfieldShape final : private HeightSamples, public btHeightfieldTerrainShape {
 public:
  // `samples` per side, heights in metres within 0..maxHeight, rows along z (index z * samples + x);
  // the tile is width x length metres. Each cell is split along its (x + 1, z)-(x, z + 1) diagonal.
  GridHeightfieldShape(std::vector<float> heights, int samples, float width, float maxHeight, float length);

  // Whether a shape is one of these (heightfields made elsewhere go through Bullet's own test).
  static const GridHeightfieldShape* From(const btCollisionShape* shape);

  // A segment in the shape's own space, from -> to. True when it crosses the surface downward or
  // upward; then `fraction` (0..1 along the segment) and `normal` are Bullet's: the crossed
  // triangle's unit normal, turned to face `from`. A segment spanning more than
  // kMaxCells cells is left to Bullet: answers false with `handled` false.
  bool CastLocal(const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal,
                 int& triangleIndex, bool& handled) const;
  static constexpr int kMaxCells = 16;

  // The highest sample of the cells under the footprint lo..hi (x and z, in the shape's space),
  // in the shape's space; far below everything when the footprint is beside the tile.
  btScalar HighestUnder(const btVector3& lo, const btVector3& hi) const;
  // The highest point of the surface itself over the footprint lo..hi, in the shape's space: at
  // most HighestUnder, and less on a slope, where the samples around the footprint stand higher
  // than any ground inside it. Far below everything when the footprint is beside the tile.
  btScalar HighestOver(const btVector3& lo, const btVector3& hi) const;
  // True when a box (its centre and its three half-axes, in the shape's space) lies above the
  // plane of every triangle under its footprint, grown by `clearance`, and farther than
  // `clearance` from it. Then no triangle comes within `clearance` of the box: a triangle lies in
  // its plane. Tighter than either height above for a turned box, whose own box in the world
  // reaches far below its lowest corner. True when the footprint is beside the tile.
  bool BoxClearAbove(const btVector3& centre, const btVector3 (&halfAxes)[3], btScalar clearance) const;

 private:
  btVector3 Corner(int x, int z) const;  // a sample in the shape's space
  btScalar Sample(int x, int z) const { return values[static_cast<size_t>(z) * static_cast<size_t>(samples_) + static_cast<size_t>(x)]; }
  // The surface's height over grid point (gx, gz) (in cells from the first sample, within the
  // grid), on its cell's own triangle; as stored, before the shift to the shape's space.
  btScalar SurfaceAt(btScalar gx, btScalar gz) const;
  bool CastCell(int x, int z, const btVector3& from, const btVector3& to, btScalar& fraction,
                btVector3& normal) const;

  int samples_;
  btVector3 cell_;    // metres per cell along x and z (y is 1)
  btVector3 perCell_;  // cells per metre along x and z
  btScalar halfCells_;   // minus half the cells per side: where the grid starts, in cells
  btScalar halfHeight_;  // the middle of the height range
  btVector3 offset_;     // where the grid starts in the shape's space (x and z)
};

}  // namespace host::bullet
