#pragma once
// Static geometry made of many boxes in one collider (a wall along a winding fence, say). It
// never moves with a body. One collider costs the physics step far less than as many box
// colliders: each collider is looked at every step, while the boxes of one set are found through
// the set's own tree only where something comes near.

#include <cstdint>
#include <vector>

#include "host/physics/collider.h"

namespace host {

class BoxSetCollider final : public Collider {
  DL_COMPONENT(BoxSetCollider)
 public:
  struct Box {
    Vec3 center{0, 0, 0};            ///< in the object's local frame
    Quat rotation{1, 0, 0, 0};       ///< of the box's axes in the object's local frame
    Vec3 size{1, 1, 1};              ///< full edge lengths along the box's own axes
  };

  void SetBoxes(std::vector<Box> boxes);
  const std::vector<Box>& boxes() const { return boxes_; }

  ShapeKey shapeKey() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  bool canMoveWithBody() const override { return false; }
  void Describe(FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Collider::ForEachField(self, visit);
    visit("boxCount", static_cast<int64_t>(self.boxes_.size()));
  }

 private:
  std::vector<Box> boxes_;
  uint64_t revision_ = 0;
};

}  // namespace host
