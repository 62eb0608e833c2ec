#include "host/physics/box_set_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "host/physics/bullet/bullet_convert.h"
#include "host/physics/rigidbody.h"  // the attached body a dump names

namespace host {
namespace {

// A compound that owns the boxes it holds.
class OwnedBoxSet final : public btCompoundShape {
 public:
  // The first argument asks Bullet for a bounding-box tree over the children.
  explicit OwnedBoxSet(int count) : btCompoundShape(true, count) { boxes_.reserve(static_cast<size_t>(count)); }
  void Add(const btTransform& pose, const btVector3& half) {
    // btCompoundShape keeps only raw child pointers and never deletes them, so the box is stored
    // here first.
    boxes_.push_back(std::make_unique<btBoxShape>(half));
    addChildShape(pose, boxes_.back().get());
  }

 private:
  std::vector<std::unique_ptr<btBoxShape>> boxes_;
};

}  // namespace

void BoxSetCollider::SetBoxes(std::vector<Box> boxes) {
  boxes_ = std::move(boxes);
  ++revision_;
}

Collider::ShapeKey BoxSetCollider::shapeKey() const { return {{}, revision_}; }

// The object's scale is baked into the boxes' places and sizes.
std::unique_ptr<btCollisionShape> BoxSetCollider::CreateShape(const Vec3& scale) const {
  // Without boxes the result is still a valid shape, one that collides with nothing.
  if (boxes_.empty()) return std::make_unique<btEmptyShape>();
  auto set = std::make_unique<OwnedBoxSet>(static_cast<int>(boxes_.size()));
  for (const Box& box : boxes_) {
    // Half extents stay at least 0.001, so a flat box with size 0 on one axis keeps some
    // thickness.
    const Vec3 half = glm::max(glm::abs(box.size * scale) * 0.5f, Vec3(1e-3f));
    set->Add(bullet::ToBt(box.center * scale, box.rotation), bullet::ToBt(half));
  }
  return set;
}

void BoxSetCollider::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
