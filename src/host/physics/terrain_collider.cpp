#include "host/physics/terrain_collider.h"

#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "host/core/scene_object.h"
#include "host/physics/terrain.h"

namespace host {
namespace {

// Bullet reads the heights in place: the shape keeps its own copy, so a later change of the
// terrain's data never pulls the floor from under a shape still in the world.
struct HeightSamples {
  std::vector<float> values;
};

class OwnedHeightfieldShape final : private HeightSamples, public btHeightfieldTerrainShape {
 public:
  explicit OwnedHeightfieldShape(const TerrainData& data)
      : HeightSamples{data.heights()},
        btHeightfieldTerrainShape(data.heightmapResolution(), data.heightmapResolution(), values.data(), 0.0f,
                                  data.size().y, 1, false) {
    const float cells = static_cast<float>(data.heightmapResolution() - 1);
    setLocalScaling(btVector3(data.size().x / cells, 1.0f, data.size().z / cells));
  }
};

}  // namespace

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
  return std::make_unique<OwnedHeightfieldShape>(t->terrainData());
}

// A heightfield's origin is the centre of its bounding box.
Vec3 TerrainCollider::shapeCenter() const {
  const Terrain* t = terrain();
  return t ? t->terrainData().size() * 0.5f : math::kZero;
}

}  // namespace host
