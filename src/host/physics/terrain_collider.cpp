#include "host/physics/terrain_collider.h"

#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "host/core/scene_object.h"
#include "host/physics/bullet/grid_heightfield.h"
#include "host/physics/terrain.h"

namespace host {

const Terrain* TerrainCollider::terrain() const { return gameObject().GetComponent<Terrain>(); }

Collider::ShapeKey TerrainCollider::shapeKey() const {
  const Terrain* t = terrain();
  if (!t) return {};
  const TerrainData& d = t->terrainData();
  return {{d.size().x, d.size().y, d.size().z, static_cast<float>(d.heightmapResolution())}, d.revision()};
}

// The typed (float) constructor: heights in metres, 0..size.y, y up, cells split on the
// (ix + 1, iz)-(ix, iz + 1) diagonal as TerrainData interpolates.
std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const Vec3& /*scale*/) const {
  const Terrain* t = terrain();
  if (!t) return std::make_unique<btEmptyShape>();
  // The shape keeps its own copy of the heights, so a later change of the terrain's data never
  // pulls the floor from under a shape still in the world.
  const TerrainData& d = t->terrainData();
  return std::make_unique<bullet::GridHeightfieldShape>(d.heights(), d.heightmapResolution(), d.size().x, d.size().y,
                                                        d.size().z);
}

// A heightfield's origin is the centre of its bounding box.
Vec3 TerrainCollider::shapeCenter() const {
  const Terrain* t = terrain();
  return t ? t->terrainData().size() * 0.5f : math::kZero;
}

}  // namespace host
