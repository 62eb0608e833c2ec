#pragma once
// The collision surface of the Terrain on the same object: a heightfield over its grid,
// rebuilt whenever the heights or the size change.

#include "host/physics/collider.h"

namespace host {

class Terrain;

class TerrainCollider final : public Collider {
  DL_COMPONENT(TerrainCollider)
 public:
  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  Vec3 shapeCenter() const override;  // the heightfield's centre: half the tile's size
  bool canMoveWithBody() const override { return false; }
  bool usesObjectScale() const override { return false; }

 private:
  const Terrain* terrain() const;
};

}  // namespace host
