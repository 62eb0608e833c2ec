#include "host/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/rigidbody.h"  // the attached body a dump names

namespace host {
namespace {

// A triangle mesh shape that owns the triangles it points into.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  // Bullet's shape holds only a raw pointer to the triangles, so they must live as long as the
  // shape.
  std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  // Drops a trailing partial triangle: 7 indices become 7 / 3 * 3 = 6.
  indices_.resize(indices_.size() / 3 * 3);
  ++revision_;
}

Collider::ShapeKey MeshCollider::shapeKey() const { return {{}, revision_}; }

// The object's scale is baked into the vertices.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const {
  if (indices_.empty()) return std::make_unique<btEmptyShape>();
  auto mesh = std::make_unique<btTriangleMesh>();
  const auto vertex = [&](uint32_t i) {
    // An index past the last vertex reads as the local origin instead of reading outside the
    // array.
    return bullet::ToBt(i < vertices_.size() ? vertices_[i] * scale : math::kZero);
  };
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    mesh->addTriangle(vertex(indices_[i]), vertex(indices_[i + 1]), vertex(indices_[i + 2]));
  }
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

void MeshCollider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
